// Where a move lands, shown before it is made: while the pointer rests on a
// face that moves, and while the keyboard is on one, a ghost of the die's
// cross at its landing node with the faces it will show there. Nothing for
// a refused face and nothing anywhere else; gone at once when the pointer or
// the keyboard leaves the face, a box opens or the game changes; set off
// from the board and from both dice colours. Read from the screen and judged
// by the move's oracle.

#include "MarkChecks.h"
#include "ScreenPictures.h"
#include "WindowTestSupport.h"

#include "tests/common/Dice.h"
#include "tests/common/MoveOracle.h"
#include "tests/common/Positions.h"
#include "window/BoardSurface.h"

#include <QAccessible>
#include <QAction>
#include <QEnterEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPalette>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <cmath>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tarvok::test {
namespace {

constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb LightGrey = qRgb(192, 192, 192);

// Beside every face.
constexpr QPoint Away{0, 0};

// What playing a face must do, by the oracle's walk: a die of the side to
// move lands where its walk ends, rolled that way, unless a die stands there.
struct Landing {
    bool moves = false;
    Node target;
    FaceValues faces{};
};
Landing landingOf(const GameState& position, const Die& die, Face face) {
    const Node target = walkedTarget(die, face);
    const bool toMove = position.Board[die.Pos] == cellOf(position.SideToMove);
    return {toMove && position.Board[target] == Empty, target, rolledFaces(die, face)};
}

// Whether the walk leaves the board and comes back in on the far side.
bool wraps(const Die& die, Face face) {
    const Heading heading = headingOf(face).value();
    const int column = die.Pos.column + heading.across * die.Faces[face];
    const int row = die.Pos.row + heading.down * die.Faces[face];
    return column < 1 || column > 7 || row < 1 || row > 7;
}

QPoint middleOf(Node node, Face face) {
    return squareOf(node, face).center();
}

QRegion ringOf(Node node, Face face) {
    return squareOf(node, face).adjusted(-2, -2, 2, 2);
}

std::string named(Node node) {
    return {rowLetter(node.row), char('0' + node.column)};
}

// The first pixel of the board that differs between the two pictures
// outside allowed (logical pixels); empty when there is none. The buttons
// beside the board show their own focus.
std::string changedOutside(const Screen& a, const Screen& b, const QRegion& allowed = {}) {
    const QImage& p = a.device;
    const QImage& q = b.device;
    const int width = int(std::ceil(701 * a.ratio));
    const int height = int(std::ceil(572 * a.ratio));
    for (int y = 0; y < height; ++y) {
        const auto* rowP = reinterpret_cast<const QRgb*>(p.constScanLine(y));
        const auto* rowQ = reinterpret_cast<const QRgb*>(q.constScanLine(y));
        if (std::memcmp(rowP, rowQ, width * sizeof(QRgb)) == 0) {
            continue;
        }
        for (int x = 0; x < width; ++x) {
            const QPoint logical(int(x / a.ratio), int(y / a.ratio));
            if (rowP[x] != rowQ[x] && !allowed.contains(logical)) {
                std::ostringstream out;
                out << "changed at " << logical.x() << ", " << logical.y();
                return out.str();
            }
        }
    }
    return "";
}

// How the cross on the node reads: empty when each of its five faces shows
// its value in pips of one colour on a fill of another, inside an outline
// of one colour, the fill not what lay there before; else what is wrong.
std::string ghostShows(const Screen& shown, const Screen& plain, Node node,
                       const FaceValues& faces) {
    for (const Face face : StorageOrder) {
        const QRect square = squareOf(node, face);
        const QRect inside = square.adjusted(2, 2, -2, -2);
        std::string where = named(node) + " " + letterOf(face) + ": ";
        // Right inside the outline, never a pip.
        const QRgb fill = shown.at(inside.left(), inside.top());
        if (fill == plain.at(inside.left(), inside.top())) {
            return where + "nothing drawn";
        }
        const QRgb outline = shown.at(square.left(), square.top());
        std::set<QRgb> pipColours;
        for (int y = square.top(); y <= square.bottom(); ++y) {
            for (int x = square.left(); x <= square.right(); ++x) {
                const QRgb colour = shown.at(x, y);
                if (!inside.contains(x, y) && colour != outline) {
                    return where + "an outline of two colours";
                }
                if (inside.contains(x, y) && colour != fill) {
                    pipColours.insert(colour);
                }
            }
        }
        if (outline == fill || pipColours.size() > 1) {
            return where + "not an outline and pips set off from a fill";
        }
        // The pips: runs of pixels not of the fill, touching side by side.
        std::set<std::pair<int, int>> seen;
        int pips = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                if (shown.at(x, y) == fill || seen.count({x, y})) {
                    continue;
                }
                ++pips;
                std::vector<QPoint> open{{x, y}};
                seen.insert({x, y});
                while (!open.empty()) {
                    const QPoint p = open.back();
                    open.pop_back();
                    for (const QPoint step :
                         {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                        const QPoint n = p + step;
                        if (inside.contains(n) && shown.at(n.x(), n.y()) != fill &&
                            seen.insert({n.x(), n.y()}).second) {
                            open.push_back(n);
                        }
                    }
                }
            }
        }
        if (pips != faces[face]) {
            return where + std::to_string(pips) + " pips, not " + std::to_string(faces[face]);
        }
    }
    return "";
}

// White to move. Its die on D4 lands across the top edge on G4 by its north
// face (4), and diagonally on C3 by its top (1); black's die on D2 takes
// the target of its east face (5, round to D2).
const std::string OneWhiteDie = position({{"D4", "W1453"}, {"D2", "B1532"}, {"A7", "B1532"}});
constexpr Node D4{4, 4};
constexpr Node G4{4, 7};
constexpr Node C3{3, 3};
const FaceValues TippedNorthFromD4{3, 1, 5, 6, 2};

class Preview : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        activate();
        movePointer(Away);
    }

    BoardSurface* board() { return static_cast<BoardSurface*>(client()); }
    Screen screen() { return {clientOnScreen(form), client()->devicePixelRatioF()}; }

    // The board as the position shows it without the pointer on it or the
    // keyboard.
    Screen plain() {
        if (board()->hasFocus()) {
            key(Qt::Key_Escape);
        }
        control("New")->setFocus();
        movePointer(Away);
        return screen();
    }

    void expectEveryFaceShowsItsLanding();
};

// Every face of every die, the pointer resting on it, then the keyboard on
// it: the ghost where the oracle lands the die, nothing else but the ring,
// nothing at all for a refused face, and the picture back once the pointer
// or the keyboard has gone.
void Preview::expectEveryFaceShowsItsLanding() {
    const GameState now = state();
    const Screen before = plain();
    std::vector<Die> dice;
    for (const Side side : BothSides) {
        for (int slot = 1; slot <= now.count(side); ++slot) {
            dice.push_back(now.dice(side)[slot]);
        }
    }
    for (const Die& die : dice) {
        for (const Face face : StorageOrder) {
            SCOPED_TRACE("the pointer on " + named(die.Pos) + " " + letterOf(face));
            const Landing landing = landingOf(now, die, face);
            movePointer(middleOf(die.Pos, face));
            const Screen shown = screen();
            if (landing.moves) {
                EXPECT_EQ(changedOutside(shown, before, crossOf(landing.target)), "");
                EXPECT_EQ(ghostShows(shown, before, landing.target, landing.faces), "");
            } else {
                EXPECT_EQ(changedOutside(shown, before), "") << "refused";
            }
            movePointer(Away);
            EXPECT_EQ(changedOutside(screen(), before), "") << "not back with the pointer gone";
        }
    }
    key(Qt::Key_F6);
    std::set<std::pair<int, int>> visited;
    for (std::size_t d = 0; d < dice.size(); ++d) {
        for (int f = 0; f < 5; ++f) {
            const FocusedFace on = board()->focusedFace().value();
            SCOPED_TRACE("the keyboard on " + named(on.node) + " " + letterOf(on.face));
            visited.insert({on.node.column, on.node.row});
            const Landing landing = landingOf(now, dieOn(now, on.node).value(), on.face);
            const Screen shown = screen();
            const QRegion ring = ringOf(on.node, on.face);
            if (landing.moves) {
                EXPECT_EQ(changedOutside(shown, before, ring + crossOf(landing.target)), "");
                EXPECT_EQ(ghostShows(shown, before, landing.target, landing.faces), "");
            } else {
                EXPECT_EQ(changedOutside(shown, before, ring), "") << "refused";
            }
            key(Qt::Key_Down);
        }
        key(Qt::Key_Right);
    }
    EXPECT_EQ(visited.size(), dice.size()) << "the keyboard missed a die";
    key(Qt::Key_Escape);
    EXPECT_EQ(changedOutside(screen(), before), "") << "not back with the keyboard gone";
}

// A new game, then a dozen moves by double-click, every other one across
// the board's edge where the side to move has such a move.
TEST_F(Preview, ShowsWhereEveryFaceLandsByPointerAndByKeyboard) {
    newGame(3, 5);
    int across = 0;
    for (int move = 0;; ++move) {
        SCOPED_TRACE(::testing::Message() << "after " << move << " moves");
        expectEveryFaceShowsItsLanding();
        if (move == 12) {
            break;
        }
        const GameState now = state();
        std::optional<std::pair<Die, Face>> chosen;
        for (int slot = now.count(now.SideToMove); slot >= 1 && !chosen; --slot) {
            const Die& die = now.dice(now.SideToMove)[slot];
            for (const Face face : StorageOrder) {
                if (landingOf(now, die, face).moves && wraps(die, face) == (move % 2 == 0)) {
                    chosen = {die, face};
                    break;
                }
            }
        }
        for (int slot = 1; slot <= now.count(now.SideToMove) && !chosen; ++slot) {
            const Die& die = now.dice(now.SideToMove)[slot];
            for (const Face face : StorageOrder) {
                if (landingOf(now, die, face).moves) {
                    chosen = {die, face};
                    break;
                }
            }
        }
        ASSERT_TRUE(chosen) << "the side to move cannot move";
        across += wraps(chosen->first, chosen->second);
        doubleClick(middleOf(chosen->first.Pos, chosen->second));
        ASSERT_NE(state(), now) << "the move was not made";
    }
    EXPECT_GE(across, 4) << "landing nodes across the edge";
}

// Whatever takes the pointer or the keyboard off the face, or the game
// from under them, takes the ghost with it at once: the screen is then
// what a repaint of the whole window shows, and shows no ghost.
TEST_F(Preview, GoesAtOnceWhenThePointerOrTheKeyboardLeavesABoxOpensOrTheGameChanges) {
    const struct {
        const char* name;
        bool byKeyboard;
        std::function<void()> act;
    } cases[] = {
        {"the pointer leaves the window", false,
         [this] {
             QEvent leave(QEvent::Leave);
             QApplication::sendEvent(client(), &leave);
         }},
        {"the pointer jumps straight onto a button", false,
         [this] {
             QWidget* button = control("Exit");
             const QPointF inside(10, 10);
             QEnterEvent enter(inside, inside, button->mapToGlobal(inside));
             QApplication::sendEvent(button, &enter);
         }},
        {"the pointer goes on to a refused face", false,
         [this] { movePointer(middleOf(D4, Face::East)); }},
        {"the pointer's face is played", false, [this] { doubleClick(middleOf(D4, Face::North)); }},
        {"a new game under the pointer", false,
         [this] {
             random.push({startingNumber(5), startingNumber(3)});
             ASSERT_TRUE(form.session().newGame());
         }},
        {"the keyboard goes on to a refused face", true, [this] { key(Qt::Key_Down); }},
        {"the keyboard leaves the board", true, [this] { key(Qt::Key_Escape); }},
        {"the keyboard's face is played", true, [this] { key(Qt::Key_Space); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        showPosition(OneWhiteDie);
        const Screen before = plain();
        if (c.byKeyboard) {
            focusOn(D4, Face::North);
        } else {
            movePointer(middleOf(D4, Face::North));
        }
        ASSERT_EQ(ghostShows(screen(), before, G4, TippedNorthFromD4), "");
        c.act();
        const Screen after = screen();
        EXPECT_EQ(changedOutside(after, {clientRepainted(form), after.ratio}), "")
            << "not what a repaint shows";
        // What is left is the keyboard's ring, if it is still on the board,
        // and the ghost of its face, if that has gone on to one that moves.
        const std::optional<FocusedFace> face = board()->focusedFace();
        QRegion allowed;
        std::optional<Landing> landing;
        if (face) {
            allowed = ringOf(face->node, face->face);
            landing = landingOf(state(), dieOn(state(), face->node).value(), face->face);
            if (landing->moves) {
                allowed += crossOf(landing->target);
            }
        }
        const Screen bare = plain();
        EXPECT_EQ(changedOutside(after, bare, allowed), "");
        if (landing && landing->moves) {
            EXPECT_EQ(ghostShows(after, bare, landing->target, landing->faces), "");
        }
    }
}

// A box holds the game: while it is open no ghost shows; once it has closed
// and the pointer or the keyboard is still on the face, the ghost is back.
TEST_F(Preview, GoesWhileABoxIsOpen) {
    for (const bool byKeyboard : {false, true}) {
        SCOPED_TRACE(byKeyboard ? "the keyboard" : "the pointer");
        showPosition(OneWhiteDie);
        const Screen before = plain();
        if (byKeyboard) {
            focusOn(D4, Face::North);
        } else {
            movePointer(middleOf(D4, Face::North));
        }
        const Screen shown = screen();
        ASSERT_EQ(ghostShows(shown, before, G4, TippedNorthFromD4), "");
        std::optional<Screen> during;
        dialogs.during = [&] { during = screen(); };
        form.findChild<QAction*>("Options")->trigger();
        dialogs.during = nullptr;
        ASSERT_TRUE(during) << "no box";
        const QRegion ring = byKeyboard ? ringOf(D4, Face::North) : QRegion();
        EXPECT_EQ(changedOutside(*during, before, ring), "") << "a ghost behind the box";
        EXPECT_EQ(changedOutside(screen(), shown), "") << "not back after the box";
    }
}

// Showing a ghost, moving it and taking it away repaints the old and the
// new ghost's crosses and, by keyboard, the rings: nothing else.
TEST_F(Preview, RepaintsOnlyTheGhostsThatChange) {
    showPosition(OneWhiteDie);
    QApplication::processEvents();
    PaintRecorder recorder;
    client()->installEventFilter(&recorder);
    const struct {
        const char* name;
        std::function<void()> act;
        QRegion allowed;
    } steps[] = {
        {"onto D4's north", [this] { movePointer(middleOf(D4, Face::North)); }, crossOf(G4)},
        {"on to its top", [this] { movePointer(middleOf(D4, Face::Top)); },
         QRegion(crossOf(G4)) + crossOf(C3)},
        {"off the faces", [this] { movePointer(Away); }, crossOf(C3)},
        {"the keyboard onto D4's north", [this] { focusOn(D4, Face::North); },
         ringOf(D4, Face::North) + crossOf(G4)},
        {"Down to its refused east", [this] { key(Qt::Key_Down); },
         ringOf(D4, Face::North) + ringOf(D4, Face::East) + crossOf(G4)},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        recorder.painted = QRegion();
        step.act();
        QApplication::processEvents();
        EXPECT_FALSE(recorder.painted.isEmpty());
        // The buttons beside the board repaint their own focus.
        const QRegion board(QRect(0, 0, 701, 572));
        EXPECT_EQ((recorder.painted & board) - step.allowed, QRegion());
    }
}

// The ghost against every colour it borders, the board's ground and the
// lines' ends aside: 3:1 at least, over the ground and the lines, over both
// start marks and at the board's edges; its faces' fill 3:1 from both dice
// colours, its edge 3:1 from the ground. On the platform's palette, a dark
// one and a light one with grey text; the scale factors run it again.
TEST_F(Preview, StandsOutFromTheBoardAndFromBothDiceColours) {
    // White's G4 lands on the white mark by its west face (3), black's D7 on
    // the black mark by its north face (3), white's D1 round the left edge
    // on D4 by its west face (4).
    const std::string marks = position({{"G4", "W1245"}, {"D7", "B1324"}, {"D1", "W1532"}});
    const struct {
        const char* name;
        Side side;
        Node from;
        Face face;
    } spots[] = {
        {"on the white mark", Side::White, {4, 7}, Face::West},
        {"on the black mark, at the top edge", Side::Black, {7, 4}, Face::North},
        {"on the ground and the lines", Side::White, {1, 4}, Face::West},
    };
    const auto paletteOf = [](QColor ground, QColor text) {
        QPalette palette;
        palette.setColor(QPalette::Window, ground);
        palette.setColor(QPalette::WindowText, text);
        return palette;
    };
    const std::pair<const char*, QPalette> palettes[] = {
        {"the platform's", form.palette()},
        {"dark", paletteOf(QColor(0x35, 0x35, 0x35), QColor(0xee, 0xee, 0xec))},
        {"light, with grey text", paletteOf(QColor(0xf6, 0xf5, 0xf4), QColor(0x2e, 0x34, 0x36))},
    };
    for (const auto& [paletteName, palette] : palettes) {
        SCOPED_TRACE(paletteName);
        form.setPalette(palette);
        const QRgb ground = palette.color(QPalette::Window).rgb();
        const QRgb lines = palette.color(QPalette::WindowText).rgb();
        std::set<QRgb> bordered;
        for (const auto& spot : spots) {
            SCOPED_TRACE(spot.name);
            showPosition(marks, spot.side);
            const Screen before = plain();
            const Die die = dieOn(state(), spot.from).value();
            const Landing landing = landingOf(state(), die, spot.face);
            ASSERT_TRUE(landing.moves);
            movePointer(middleOf(spot.from, spot.face));
            const Screen shown = screen();
            ASSERT_EQ(ghostShows(shown, before, landing.target, landing.faces), "");
            expectContrast(shown, before, crossOf(landing.target), bordered, {lines});
            const QRect top = squareOf(landing.target, Face::Top);
            const QRgb fill = shown.at(top.left() + 2, top.top() + 2);
            const QRgb edge = shown.at(top.left(), top.top());
            EXPECT_GE(contrast(fill, Black), 3.0);
            EXPECT_GE(contrast(fill, LightGrey), 3.0);
            EXPECT_GE(contrast(edge, ground), 3.0);
        }
        EXPECT_TRUE(bordered.count(ground)) << "never set against the ground";
    }
}

// The ghost lies on the very device pixels the die will lie on once it has
// moved, also where the client area begins between two device pixels: below
// a menu bar of an odd height at scale factor 1.5.
TEST_F(Preview, LiesOnThePixelsTheDieWillLieOn) {
    form.menuBar()->setFixedHeight(form.menuBar()->height() | 1);
    form.layout()->activate();
    showPosition(OneWhiteDie);
    movePointer(middleOf(D4, Face::North));
    const Screen ghost = screen();
    movePointer(Away);
    doubleClick(middleOf(D4, Face::North));
    ASSERT_EQ(dieOn(state(), G4), (Die{TippedNorthFromD4, G4}));
    const Screen die = screen();
    const QRect inside = squareOf(G4, Face::Top).adjusted(2, 2, -2, -2);
    const QRgb ghostFill = ghost.at(inside.left(), inside.top());
    const QRgb dieFill = die.at(inside.left(), inside.top());
    const QRect cross = crossOf(G4);
    const qreal ratio = ghost.ratio;
    int differing = 0;
    for (int y = int(cross.top() * ratio); y < int((cross.bottom() + 1) * ratio); ++y) {
        for (int x = int(cross.left() * ratio); x < int((cross.right() + 1) * ratio); ++x) {
            differing +=
                (ghost.device.pixel(x, y) == ghostFill) != (die.device.pixel(x, y) == dieFill);
        }
    }
    EXPECT_EQ(differing, 0) << "device pixels where the ghost's fill and the die's differ";
}

// The faces already tell where they land: the pointer over them says
// nothing new to a screen reader.
TEST_F(Preview, TellsAScreenReaderNothing) {
    QPlatformAccessibility* accessibility =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    accessibility->setActive(true);
    showPosition(OneWhiteDie);
    QApplication::processEvents();
    static int events;
    events = 0;
    const QAccessible::UpdateHandler previous =
        QAccessible::installUpdateHandler([](QAccessibleEvent*) { ++events; });
    for (int x = 280; x < 480; x += 2) {
        movePointer({x, 296});
    }
    QApplication::processEvents();
    QAccessible::installUpdateHandler(previous);
    accessibility->setActive(false);
    EXPECT_EQ(events, 0);
}

} // namespace
} // namespace tarvok::test
