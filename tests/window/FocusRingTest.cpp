// The mark of the focused face: a ring just outside its square that tells
// what Space would do there, solid for a move and broken for a refusal, set
// off from every colour it borders, and on the screen only where the focus
// is. Read from the screen, at the scale factors 1, 1.5 and 2.

#include "ScreenPictures.h"
#include "WindowTestSupport.h"

#include "window/BoardSurface.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

namespace tarvok::test {
namespace {

constexpr Node C1{1, 3};
constexpr Node G7{7, 7};

// Black to move: its die on A7 moves every way; so does white's on G1
// when white is to move.
constexpr std::string_view TwoDice = "..... ..... ..... ..... ..... ..... B1532\n"
                                     "..... ..... ..... ..... ..... ..... .....\n"
                                     "..... ..... ..... ..... ..... ..... .....\n"
                                     "..... ..... ..... ..... ..... ..... .....\n"
                                     "..... ..... ..... ..... ..... ..... .....\n"
                                     "..... ..... ..... ..... ..... ..... .....\n"
                                     "W1453 ..... ..... ..... ..... ..... .....";
// G1's north and south faces (4 and 3) both lead to C1, G7's east face (1)
// to G1: taken.
constexpr std::string_view Taken = "..... ..... ..... ..... ..... ..... B1532\n"
                                   "..... ..... ..... ..... ..... ..... .....\n"
                                   "W3215 ..... ..... ..... ..... ..... .....\n"
                                   "..... ..... ..... ..... ..... ..... .....\n"
                                   "..... ..... ..... ..... ..... ..... .....\n"
                                   "..... ..... ..... ..... ..... ..... .....\n"
                                   "W1453 ..... ..... ..... ..... ..... W3215";

// The face's square, edges included, as the picture tests find it.
QRect squareOf(Node node, Face face) {
    QPoint corner(78 + 96 * (node.column - 1), 45 + 80 * (node.row - 1));
    switch (face) {
    case Face::North:
        corner += QPoint(0, -22);
        break;
    case Face::East:
        corner += QPoint(22, 0);
        break;
    case Face::South:
        corner += QPoint(0, 22);
        break;
    case Face::West:
        corner += QPoint(-22, 0);
        break;
    case Face::Top:
        break;
    }
    return {corner, QSize(23, 23)};
}

// WCAG 2.2: relative luminance, and the contrast ratio of two colours.
double luminance(QRgb rgb) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}
double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A picture of the client area in device pixels, read in logical ones: the
// first device pixel wholly within the logical pixel.
struct Screen {
    QImage device;
    qreal ratio;
    QRgb at(int x, int y) const {
        return device.pixel(int(std::ceil(x * ratio)), int(std::ceil(y * ratio)));
    }
};

// How the marked picture differs from the plain one around the square:
// "none", "solid" (an inner and an outer band, each of one colour, the
// colours different), "broken" (dashes of one colour, at least three on
// each side of both bands, and the plain picture between them), or what
// else it is. Beyond the two bands nothing of the board may change.
std::string lookOf(const Screen& marked, const Screen& plain, const QRect& square) {
    // The board and every ring on it; the buttons beside it show their own
    // focus.
    const QRect board(0, 0, 701, 572);
    const QRect ring = square.adjusted(-2, -2, 2, 2);
    for (int y = board.top(); y <= board.bottom(); ++y) {
        for (int x = board.left(); x <= board.right(); ++x) {
            if (!(ring.contains(x, y) && !square.contains(x, y)) &&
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

// Every device pixel that the mark changed, against each of its eight
// neighbours of another colour: at least 3:1. Collects the colours it
// borders.
void expectContrast(const Screen& marked, const Screen& plain, const QRect& square,
                    std::set<QRgb>& bordered) {
    const QRect ring = square.adjusted(-2, -2, 2, 2);
    const QRect area(QPointF(ring.topLeft() * marked.ratio).toPoint() - QPoint(1, 1),
                     QPointF((ring.bottomRight() + QPoint(1, 1)) * marked.ratio).toPoint());
    int weak = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb mark = marked.device.pixel(x, y);
            if (mark == plain.device.pixel(x, y)) {
                continue;
            }
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const QRgb next = marked.device.pixel(x + dx, y + dy);
                    if (next == mark) {
                        continue;
                    }
                    bordered.insert(next);
                    if (contrast(mark, next) < 3 && ++weak <= 5) {
                        ADD_FAILURE() << "device pixel (" << x << ", " << y << ") " << std::hex
                                      << mark << " beside " << next << ": " << std::dec
                                      << contrast(mark, next) << ":1";
                    }
                }
            }
        }
    }
    EXPECT_EQ(weak, 0);
}

class FocusRing : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        activate();
    }

    BoardSurface* board() { return static_cast<BoardSurface*>(client()); }
    Screen screen() { return {clientOnScreen(form), client()->devicePixelRatioF()}; }

    void key(Qt::Key k) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), k);
    }

    // From the New button onto the board, then by the arrows to the face.
    void focusOn(Node node, Face face) {
        control("New")->setFocus();
        key(Qt::Key_F6);
        ASSERT_TRUE(board()->focusedFace());
        for (int i = 0; i < 2 * SlotsPerSide && board()->focusedFace()->node != node; ++i) {
            key(Qt::Key_Right);
        }
        for (int i = 0; i < 5 && board()->focusedFace()->face != face; ++i) {
            key(Qt::Key_Down);
        }
        ASSERT_EQ(board()->focusedFace(), (FocusedFace{node, face}));
    }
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
        {"black's south face, on the window", TwoDice, Side::Black, A7, Face::South, "solid"},
        {"black's top face, on its side faces", TwoDice, Side::Black, A7, Face::Top, "solid"},
        {"white's top face, not to move", TwoDice, Side::Black, G1, Face::Top, "broken"},
        {"white's top face, on the white mark", TwoDice, Side::White, G1, Face::Top, "solid"},
        {"white's west face, on the mark and the line", TwoDice, Side::White, G1, Face::West,
         "solid"},
        {"black's north face, not to move", TwoDice, Side::White, A7, Face::North, "broken"},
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
        EXPECT_EQ(lookOf(marked, plain, square), c.look);
        expectContrast(marked, plain, square, bordered);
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
    showPosition(TwoDice, Side::Black);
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
        showPosition(TwoDice, Side::Black);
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
    showPosition(TwoDice, Side::Black);
    focusOn(A7, Face::South);
    key(Qt::Key_Space);
    ASSERT_EQ(board()->focusedFace(), (FocusedFace{G1, Face::South})) << "on to white, to move";
    EXPECT_EQ(clientOnScreen(form), clientRepainted(form));
    const Screen marked = screen();
    key(Qt::Key_Escape);
    const QRect square = squareOf(G1, Face::South);
    EXPECT_EQ(lookOf(marked, screen(), square), "solid") << "south 3 lands on C1";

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
