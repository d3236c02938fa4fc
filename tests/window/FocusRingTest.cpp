// The mark of the focused face: a ring just outside its square that tells
// what Space would do there, solid for a move and broken for a refusal, set
// off from every colour it borders, and on the screen only where the focus
// is. Read from the screen, at the scale factors 1, 1.5 and 2.

#include "MarkChecks.h"
#include "ScreenPictures.h"
#include "WindowTestSupport.h"

#include "tests/common/Dice.h"
#include "tests/common/MoveOracle.h"
#include "window/BoardSurface.h"

#include <set>
#include <sstream>

namespace tarvok::test {
namespace {

constexpr Node C1{1, 3};
constexpr Node G7{7, 7};

// G1's north and south faces (4 and 3) both lead to C1, G7's east face (1)
// to G1: taken.
constexpr std::string_view Taken = "..... ..... ..... ..... ..... ..... B1532\n"
                                   "..... ..... ..... ..... ..... ..... .....\n"
                                   "W3215 ..... ..... ..... ..... ..... .....\n"
                                   "..... ..... ..... ..... ..... ..... .....\n"
                                   "..... ..... ..... ..... ..... ..... .....\n"
                                   "..... ..... ..... ..... ..... ..... .....\n"
                                   "W1453 ..... ..... ..... ..... ..... W3215";

// How the marked picture differs from the plain one around the square:
// "none", "solid" (an inner and an outer band, each of one colour, the
// colours different), "broken" (dashes of one colour, at least three on
// each side of both bands, and the plain picture between them), or what
// else it is. Beyond the two bands nothing of the board may change but
// the cross where the preview shows the die landed.
std::string lookOf(const Screen& marked, const Screen& plain, const QRect& square,
                   const QRect& landing = {}) {
    // The board and every ring on it; the buttons beside it show their own
    // focus.
    const QRect board(0, 0, 701, 572);
    const QRect ring = square.adjusted(-2, -2, 2, 2);
    for (int y = board.top(); y <= board.bottom(); ++y) {
        for (int x = board.left(); x <= board.right(); ++x) {
            if (!(ring.contains(x, y) && !square.contains(x, y)) && !landing.contains(x, y) &&
                marked.at(x, y) != plain.at(x, y)) {
                std::ostringstream out;
                out << "changed beyond the ring at " << x << ", " << y;
                return out.str();
            }
        }
    }
    // The bands' pixels side by side, going round from the top left corner.
    std::vector<std::vector<QPoint>> sides; // band 1 (inner) top, right, ...; band 2
    for (int band = 1; band <= 2; ++band) {
        const QRect r = square.adjusted(-band, -band, band, band);
        std::vector<QPoint> top, right, bottom, left;
        for (int i = 0; i < r.width(); ++i) {
            top.push_back({r.left() + i, r.top()});
            bottom.push_back({r.left() + i, r.bottom()});
            left.push_back({r.left(), r.top() + i});
            right.push_back({r.right(), r.top() + i});
        }
        sides.insert(sides.end(), {top, right, bottom, left});
    }
    std::set<QRgb> inner, outer, marks;
    bool changed = false;
    for (std::size_t s = 0; s < sides.size(); ++s) {
        for (const QPoint& p : sides[s]) {
            const QRgb colour = marked.at(p.x(), p.y());
            (s < 4 ? inner : outer).insert(colour);
            if (colour != plain.at(p.x(), p.y())) {
                changed = true;
                marks.insert(colour);
            }
        }
    }
    if (!changed) {
        return "none";
    }
    if (inner.size() == 1 && outer.size() == 1 && inner != outer) {
        return "solid";
    }
    if (marks.size() != 1) {
        return "marked in " + std::to_string(marks.size()) + " colours, not two bands";
    }
    const QRgb dash = *marks.begin();
    for (const std::vector<QPoint>& side : sides) {
        int dashes = 0;
        bool inDash = false;
        for (const QPoint& p : side) {
            const bool isDash = marked.at(p.x(), p.y()) == dash;
            dashes += isDash && !inDash ? 1 : 0;
            inDash = isDash;
        }
        if (dashes < 3) {
            return "one colour, but " + std::to_string(dashes) + " dashes on a side";
        }
    }
    return "broken";
}

class FocusRing : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        activate();
    }

    BoardSurface* board() { return static_cast<BoardSurface*>(client()); }
    Screen screen() { return {clientOnScreen(form), client()->devicePixelRatioF()}; }
};

TEST_F(FocusRing, IsSolidWhereSpaceMovesTheDieAndBrokenWhereItIsRefused) {
    struct Case {
        const char* name;
        std::string_view position;
        Side side;
        Node node;
        Face face;
        const char* look;
    };
    const Case cases[] = {
        {"black's south face, on the window", StartingDice, Side::Black, A7, Face::South, "solid"},
        {"black's top face, on its side faces", StartingDice, Side::Black, A7, Face::Top, "solid"},
        {"white's top face, not to move", StartingDice, Side::Black, G1, Face::Top, "broken"},
        {"white's top face, on the white mark", StartingDice, Side::White, G1, Face::Top, "solid"},
        {"white's west face, on the mark and the line", StartingDice, Side::White, G1, Face::West,
         "solid"},
        {"black's north face, not to move", StartingDice, Side::White, A7, Face::North, "broken"},
        {"white's north face, its target taken", Taken, Side::White, G1, Face::North, "broken"},
        {"the die on the taken target, free", Taken, Side::White, C1, Face::East, "solid"},
        {"the board's far corner, east", Taken, Side::White, G7, Face::East, "broken"},
        {"the board's far corner, south", Taken, Side::White, G7, Face::South, "solid"},
    };
    std::set<QRgb> bordered;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showPosition(c.position, c.side);
        control("New")->setFocus();
        const Screen plain = screen();
        focusOn(c.node, c.face);
        const Screen marked = screen();
        const QRect square = squareOf(c.node, c.face);
        // Where the move lands the preview shows the die: the ring's
        // business ends at its die.
        const QRect landing = std::string_view(c.look) == "solid"
                                  ? crossOf(walkedTarget(dieOn(state(), c.node).value(), c.face))
                                  : QRect();
        EXPECT_EQ(lookOf(marked, plain, square, landing), c.look);
        expectContrast(marked, plain, square.adjusted(-2, -2, 2, 2), bordered);
        // Only while the board has the focus.
        key(Qt::Key_Escape);
        EXPECT_EQ(lookOf(screen(), plain, square), "none");
    }
    // What the ring can lie on: the window, the faces' outlines and black
    // dice, white's light grey, and the white start mark.
    const QRgb window = form.palette().color(QPalette::Window).rgb();
    for (QRgb colour : {window, qRgb(0, 0, 0), qRgb(192, 192, 192), qRgb(255, 255, 255)}) {
        EXPECT_TRUE(bordered.count(colour)) << "never bordered " << std::hex << colour;
    }
}

// Whatever key moves the face, the screen shows what a repaint of the whole
// window would: no ring where the focus was.
TEST_F(FocusRing, LeavesNoRingBehindOnTheScreen) {
    showPosition(StartingDice, Side::Black);
    control("New")->setFocus();
    const std::pair<const char*, Qt::Key> keys[] = {
        {"F6", Qt::Key_F6},     {"Down", Qt::Key_Down}, {"Right", Qt::Key_Right},
        {"Up", Qt::Key_Up},     {"Left", Qt::Key_Left}, {"End", Qt::Key_End},
        {"Home", Qt::Key_Home}, {"Up", Qt::Key_Up},     {"Escape", Qt::Key_Escape},
    };
    for (const auto& [name, k] : keys) {
        SCOPED_TRACE(name);
        key(k);
        ASSERT_EQ(clientOnScreen(form), clientRepainted(form));
    }
}

// A change of the game moves the ring with the keyboard: from the face that
// played, and from one whose die another move took away, the old ring
// leaves the screen whole, also the band just outside the die's cross.
TEST_F(FocusRing, AChangeOfTheGameLeavesNoRingBehind) {
    const struct {
        const char* name;
        Node node;
        Face face;
        std::function<void()> play;
    } cases[] = {
        {"Space on black's east face, the board's right edge", A7, Face::East,
         [this] { key(Qt::Key_Space); }},
        {"a double-click that plays the die the keyboard is on", A7, Face::North,
         [this] { QTest::mouseDClick(client(), Qt::LeftButton, {}, QPoint(665, 34)); }},
        {"a new game while on black's top face", A7, Face::Top,
         [this] {
             random.push({startingNumber(5), startingNumber(3)}); // white begins
             const std::uint64_t before = form.game().changeCount();
             QTest::keyClick(client(), Qt::Key_N, Qt::AltModifier);
             // The button's shortcut clicks it a moment later.
             ASSERT_TRUE(QTest::qWaitFor([&] { return form.game().changeCount() != before; }));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        showPosition(StartingDice, Side::Black);
        focusOn(c.node, c.face);
        ASSERT_EQ(clientOnScreen(form), clientRepainted(form));
        c.play();
        ASSERT_NE(board()->focusedFace(), (FocusedFace{c.node, c.face})) << "the keyboard moved on";
        EXPECT_EQ(clientOnScreen(form), clientRepainted(form));
    }
}

// The ring shows what Space would do in the position shown, also once that
// has changed under it: after a move, when the keyboard has gone on to the
// side now to move, and when a die comes to stand on the face's target.
TEST_F(FocusRing, ChangesItsLookWithThePositionUnderIt) {
    showPosition(StartingDice, Side::Black);
    focusOn(A7, Face::South);
    key(Qt::Key_Space);
    ASSERT_EQ(board()->focusedFace(), (FocusedFace{G1, Face::South})) << "on to white, to move";
    EXPECT_EQ(clientOnScreen(form), clientRepainted(form));
    const Screen marked = screen();
    key(Qt::Key_Escape);
    const QRect square = squareOf(G1, Face::South);
    EXPECT_EQ(lookOf(marked, screen(), square, crossOf(C1)), "solid") << "south 3 lands on C1";

    // A white die on C1 while the keyboard stays on G1's south face.
    GameState position = state();
    position.WhiteDice[++position.WhiteCount] = {{3, 2, 1, 5, 6}, C1};
    position.Board[C1] = cellOf(Side::White);
    focusOn(G1, Face::South);
    showPosition(position);
    ASSERT_EQ(board()->focusedFace(), (FocusedFace{G1, Face::South}));
    EXPECT_EQ(clientOnScreen(form), clientRepainted(form));
    const Screen taken = screen();
    key(Qt::Key_Escape);
    EXPECT_EQ(lookOf(taken, screen(), square), "broken");
}

} // namespace
} // namespace tarvok::test
