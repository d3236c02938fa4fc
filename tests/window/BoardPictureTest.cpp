#include "DicePixels.h"
#include "ScreenPictures.h"
#include "WindowTestSupport.h"

#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <array>
#include <cmath>
#include <map>
#include <ostream>
#include <vector>

namespace tarvok::test {
namespace {

// How a box is drawn: a box from (x1, y1) to (x2, y2) covers the pixels x1..x2
// and y1..y2, both corners included, and its outline is its outermost
// pen-width pixels. A face drawn at (CX, CY) so covers CX..CX+22 both ways
// with a black ring two pixels wide; a pip from (CX+4, CY+4) to (CX+6, CY+6)
// is a solid 3 x 3 square. Neighbouring faces share their edge pixels.
using Colours = DieColours;

// The device pixels of a picture at this ratio that lie wholly within the
// logical pixel `logical`, along one axis: ratio x ratio of them at a whole
// ratio, one at 1.5, whose neighbours straddle two logical pixels.
std::pair<int, int> devicePixelsWithin(int logical, qreal ratio) {
    return {int(std::ceil(logical * ratio)), int(std::floor((logical + 1) * ratio)) - 1};
}

// The client area drawn at a device pixel ratio, read in logical pixels, so
// that the tests hold at the scale factors 1, 1.5 and 2, at which CTest runs
// them all.
struct Drawn {
    QImage device;
    qreal ratio = 1;

    // The first device pixel wholly within the logical pixel: a box at
    // whole logical coordinates covers it exactly when it covers the
    // logical pixel.
    QRgb pixel(int x, int y) const {
        return device.pixel(devicePixelsWithin(x, ratio).first, devicePixelsWithin(y, ratio).first);
    }
    QRgb pixel(QPoint p) const { return pixel(p.x(), p.y()); }

    // Whether a pixel on or beside a line shows the colour: at ratio 1 the
    // pixel itself. At another ratio Qt's aliased pen puts a line's edge up
    // to half a logical pixel from its place at ratio 1 (a 3-pixel pen is 4.5
    // device pixels at 1.5, drawn as 4), so a device pixel whose middle lies
    // within half a logical pixel of the pixel will do.
    bool showsAtLine(QPoint p, QRgb colour) const {
        if (ratio == 1) {
            return device.pixel(p) == colour;
        }
        const auto near = [this](int logical) {
            return std::pair{int(std::ceil((logical - 0.5) * ratio - 0.5)),
                             int(std::ceil((logical + 1.5) * ratio - 0.5)) - 1};
        };
        const auto [left, right] = near(p.x());
        const auto [top, bottom] = near(p.y());
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                if (device.pixel(x, y) == colour) {
                    return true;
                }
            }
        }
        return false;
    }

    QImage copy(QRect logical) const {
        return device.copy(QRect(logical.topLeft() * ratio, logical.size() * ratio));
    }

    friend bool operator==(const Drawn&, const Drawn&) = default;
};

void PrintTo(const Drawn& drawn, std::ostream* os) {
    *os << drawn.device.width() << " x " << drawn.device.height() << " device pixels at ratio "
        << drawn.ratio;
}

// Compares every pixel of the face's 23 x 23 square: every device pixel
// wholly within a logical pixel must match.
void expectFace(const Drawn& picture, int cx, int cy, int value, Colours colours) {
    SCOPED_TRACE(::testing::Message() << "face " << value << " at (" << cx << ", " << cy << ")");
    int wrong = 0;
    for (int y = cy; y < cy + FaceSide; ++y) {
        for (int x = cx; x < cx + FaceSide; ++x) {
            const QRgb expected = faceColour(x - cx, y - cy, value, colours);
            const auto [left, right] = devicePixelsWithin(x, picture.ratio);
            const auto [top, bottom] = devicePixelsWithin(y, picture.ratio);
            for (int deviceY = top; deviceY <= bottom; ++deviceY) {
                for (int deviceX = left; deviceX <= right; ++deviceX) {
                    const QRgb actual = picture.device.pixel(deviceX, deviceY);
                    if (actual != expected && ++wrong <= 5) {
                        ADD_FAILURE() << "pixel (" << x << ", " << y << ") device (" << deviceX
                                      << ", " << deviceY << ") is " << std::hex << actual
                                      << ", expected " << expected;
                    }
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

// Both dice after a new game with white 3 and black 5, as the user sees them.
void expectStartingDice(const Drawn& picture) {
    expectFace(picture, 78, 525, 1, WhiteDie);  // top
    expectFace(picture, 78, 503, 4, WhiteDie);  // north
    expectFace(picture, 100, 525, 5, WhiteDie); // east
    expectFace(picture, 78, 547, 3, WhiteDie);  // south
    expectFace(picture, 56, 525, 2, WhiteDie);  // west
    expectFace(picture, 654, 45, 1, BlackDie);
    expectFace(picture, 654, 23, 2, BlackDie);
    expectFace(picture, 676, 45, 4, BlackDie);
    expectFace(picture, 654, 67, 5, BlackDie);
    expectFace(picture, 632, 45, 3, BlackDie);
}

// Every face of every die in the state, where and how the state says.
void expectDiceOf(const GameState& state, const Drawn& picture) {
    for (int slot = 1; slot <= SlotsPerSide; ++slot) {
        for (Side side : {Side::White, Side::Black}) {
            const Die& die = state.dice(side)[slot];
            if (die.Pos.column == 0) {
                continue;
            }
            for (const Face face : {Face::Top, Face::North, Face::East, Face::South, Face::West}) {
                const QPoint corner = faceCorner(die.Pos, face);
                expectFace(picture, corner.x(), corner.y(), die.Faces[face], coloursOf(side));
            }
        }
    }
}

// The board's lines, one row each: a point on the line, the direction across
// it, and how many pixels the line covers across there: the line's colour
// holds on them, the pixel one further out on either side is background.
// The points lie on no other line, mark or die of an empty board.
struct Span {
    int before;
    int after;
};
struct LineProbe {
    int line;
    QPoint on;
    QPoint across;
    Span covers;
};
constexpr Span Thin{0, 0};          // a 1-pixel diagonal: one pixel a column
constexpr Span Thick{1, 1};         // 3 pixels, the point in the middle
constexpr Span ThickDiagonal{2, 1}; // 3 pixels wide at a slant: 4 pixels a column
const LineProbe LineProbes[] = {
    {1, {664, 100}, {1, 0}, Thick},  {2, {130, 536}, {0, 1}, Thick},
    {3, {88, 100}, {1, 0}, Thick},   {4, {130, 56}, {0, 1}, Thick},
    {5, {376, 100}, {1, 0}, Thick},  {6, {348, 272}, {0, 1}, ThickDiagonal},
    {7, {32, 18}, {1, 0}, Thick},    {8, {42, 8}, {0, 1}, Thick},
    {9, {130, 296}, {0, 1}, Thick},  {10, {130, 136}, {0, 1}, Thick},
    {11, {130, 216}, {0, 1}, Thick}, {12, {130, 376}, {0, 1}, Thick},
    {13, {130, 456}, {0, 1}, Thick}, {14, {184, 100}, {1, 0}, Thick},
    {15, {280, 100}, {1, 0}, Thick}, {16, {472, 100}, {1, 0}, Thick},
    {17, {568, 100}, {1, 0}, Thick}, {18, {136, 176}, {0, 1}, Thin},
    {19, {136, 256}, {0, 1}, Thin},  {20, {136, 336}, {0, 1}, Thin},
    {21, {136, 416}, {0, 1}, Thin},  {22, {136, 496}, {0, 1}, Thin},
    {23, {232, 96}, {0, 1}, Thin},   {24, {328, 96}, {0, 1}, Thin},
    {25, {424, 96}, {0, 1}, Thin},   {26, {520, 96}, {0, 1}, Thin},
    {27, {616, 96}, {0, 1}, Thin},
};

class BoardPicture : public WindowTest {
protected:
    qreal ratio() { return client()->devicePixelRatioF(); }

    // The client area as the window draws it, at the screen's pixel ratio.
    Drawn seen() { return {clientPicture(form, ratio()), ratio()}; }

    Drawn onScreen() { return {clientOnScreen(form), ratio()}; }
    Drawn repaintedWindow() { return {clientRepainted(form), ratio()}; }

    void expectLines(const Drawn& picture, QRgb colour) {
        for (const LineProbe& probe : LineProbes) {
            SCOPED_TRACE(::testing::Message() << "Line" << probe.line);
            for (int step = -probe.covers.before; step <= probe.covers.after; ++step) {
                const QPoint p = probe.on + probe.across * step;
                EXPECT_TRUE(picture.showsAtLine(p, colour))
                    << "on the line at " << p.x() << ", " << p.y();
            }
            for (int step : {-probe.covers.before - 1, probe.covers.after + 1}) {
                const QPoint p = probe.on + probe.across * step;
                EXPECT_TRUE(picture.showsAtLine(p, background()))
                    << "beside the line at " << p.x() << ", " << p.y();
            }
        }
    }

    QRgb windowText() { return client()->palette().color(QPalette::WindowText).rgb(); }
    QRgb background() { return client()->palette().color(QPalette::Window).rgb(); }

    // Points on the lines and marks, under no die of the starting position,
    // and points just beside them.
    void expectStaticBoard(const Drawn& picture) {
        const QPoint onLines[] = {
            {664, 300}, {663, 300}, {665, 300}, // right border, 3 wide
            {300, 536}, {300, 535}, {300, 537}, // bottom border
            {376, 100}, {184, 500}, {568, 200}, // column lines
            {400, 296}, {500, 136}, {200, 456}, // row lines
            {328, 336}, {424, 256}, {616, 96},  // thin diagonals, at their middles
            {32, 16},   {40, 8},    {32, 8},    // arrow head
            {87, 55},   {665, 537},             // corners of the border
        };
        for (const QPoint& p : onLines) {
            EXPECT_TRUE(picture.showsAtLine(p, windowText()))
                << "line at " << p.x() << ", " << p.y();
        }
        const QPoint beside[] = {{662, 300}, {666, 300}, {300, 534}, {300, 538},
                                 {130, 100}, {60, 300},  {700, 300}, {20, 20}};
        for (const QPoint& p : beside) {
            EXPECT_TRUE(picture.showsAtLine(p, background()))
                << "background at " << p.x() << ", " << p.y();
        }
        // Shape2, white's start mark: white with a 3-pixel black border.
        // (Only corners: a die on the mark covers the rest.)
        EXPECT_EQ(picture.pixel(72, 520), BlackRgb);
        EXPECT_EQ(picture.pixel(74, 552), BlackRgb);
        EXPECT_EQ(picture.pixel(104, 552), BlackRgb);
        EXPECT_EQ(picture.pixel(71, 520), background());
        EXPECT_EQ(picture.pixel(105, 553), background());
        EXPECT_EQ(picture.pixel(75, 523), WhiteRgb);
        EXPECT_EQ(picture.pixel(101, 549), WhiteRgb);
        // Shape1, black's: black with a 1-pixel border of the window text.
        EXPECT_EQ(picture.pixel(648, 40), windowText());
        EXPECT_EQ(picture.pixel(680, 72), windowText());
        EXPECT_EQ(picture.pixel(649, 41), BlackRgb);
        EXPECT_EQ(picture.pixel(679, 71), BlackRgb);
        EXPECT_EQ(picture.pixel(647, 40), background());
        EXPECT_EQ(picture.pixel(681, 72), background());
    }
};

TEST_F(BoardPicture, ShowsTheBoardAndNoDiceBeforeTheFirstGame) {
    const Drawn picture = seen();
    expectStaticBoard(picture);
    // Where the starting dice will stand: still the marks.
    EXPECT_EQ(picture.pixel(89, 536), WhiteRgb);
    EXPECT_EQ(picture.pixel(60, 536), background());
    EXPECT_EQ(picture.pixel(665, 30), background());
}

TEST_F(BoardPicture, DrawsEveryLineInItsPlaceAndWidth) {
    expectLines(seen(), windowText());
}

TEST_F(BoardPicture, DrawsTheLinesAndShape1sBorderInTheWindowTextColour) {
    newGame(3, 5);
    QPalette palette = form.palette();
    const QColor darkRed(139, 0, 0);
    palette.setColor(QPalette::WindowText, darkRed);
    form.setPalette(palette);
    const Drawn picture = seen();
    expectLines(picture, darkRed.rgb());
    expectStartingDice(picture);                      // still there
    EXPECT_EQ(picture.pixel(648, 40), darkRed.rgb()); // Shape1's border
    EXPECT_EQ(picture.pixel(680, 72), darkRed.rgb());
    EXPECT_EQ(picture.pixel(649, 41), BlackRgb);
    EXPECT_EQ(picture.pixel(72, 520), BlackRgb); // Shape2's border stays black
    EXPECT_EQ(picture.pixel(104, 552), BlackRgb);
    EXPECT_EQ(onScreen(), repaintedWindow());
}

TEST_F(BoardPicture, DrawsTheStartingDiceFaceByFace) {
    newGame(3, 5);
    const Drawn picture = seen();
    expectStartingDice(picture);
    expectStaticBoard(picture);
    // The corners of a cross between its side faces stay uncovered.
    EXPECT_EQ(picture.pixel(77, 524), WhiteRgb); // Shape2 shows through
    EXPECT_EQ(picture.pixel(101, 524), WhiteRgb);
    EXPECT_EQ(picture.pixel(631, 44), background());
    EXPECT_EQ(picture.pixel(699, 56), background()); // right of A7's east face
    EXPECT_EQ(picture.pixel(665, 22), background()); // above its north face
}

// The first game's dice reach the screen by themselves: nothing else in the
// board's part of the window repaints after the window's first frame.
TEST_F(BoardPicture, ShowsTheFirstGamesDiceOnTheScreenAtOnce) {
    expectStaticBoard(onScreen());
    newGame(3, 5);
    expectStartingDice(onScreen());
}

TEST_F(BoardPicture, ShowsASixAsTwoUprightColumns) {
    newGame(3, 5);
    GameState position = state();
    position.WhiteDice[1].Faces = {6, 2, 3, 5, 4};
    showPosition(position);
    const Drawn picture = seen();
    expectFace(picture, 78, 525, 6, WhiteDie);
    EXPECT_EQ(picture.pixel(78 + 5, 525 + 11), BlackRgb);     // middle of the left column
    EXPECT_EQ(picture.pixel(78 + 11, 525 + 5), LightGreyRgb); // no pip in the top row's middle
}

TEST_F(BoardPicture, DrawsASquareWithoutPipsForAValueOutsideOneToSix) {
    newGame(3, 5);
    for (std::int16_t value : {0, 7, -1}) {
        form.DisplayNumber(value, 300, 300);
        expectFace(seen(), 300, 300, 0, BlackDie); // the last die drawn was black
    }
}

TEST_F(BoardPicture, DrawsEveryDieInItsSideColourAtItsNode) {
    newGame(3, 5);
    GameState position = state();
    // A white die on G7 and a black one on A1 reach the far edges of the dice area.
    position.WhiteDice[2] = Die{{2, 1, 3, 6, 4}, {7, 7}};
    position.WhiteCount = 2;
    position.Board(7, 7) = cellOf(Side::White);
    position.BlackDice[2] = Die{{5, 6, 3, 1, 4}, {1, 1}};
    position.BlackCount = 2;
    position.Board(1, 1) = cellOf(Side::Black);
    showPosition(position);
    const Drawn picture = seen();
    expectDiceOf(position, picture);
    EXPECT_EQ(picture.pixel(698, 536), BlackRgb);  // G7's east face reaches x 698
    EXPECT_EQ(picture.pixel(665, 569), BlackRgb);  // and its south face y 569
    EXPECT_EQ(picture.pixel(89, 23), BlackRgb);    // A1's north face reaches y 23
    EXPECT_EQ(picture.pixel(56, 56), BlackRgb);    // and its west face x 56
    EXPECT_EQ(picture.pixel(48, 8), windowText()); // the arrow head stays whole
    EXPECT_EQ(picture.pixel(32, 24), windowText());
}

// With and without a paint between the redraw of the new game and those of
// the move, and on the screen as well as in the picture.
TEST_F(BoardPicture, ClearsTheOldCrossAfterAMoveAndShowsTheLinesUnderIt) {
    for (bool paintBetween : {true, false}) {
        SCOPED_TRACE(paintBetween ? "painted between" : "not painted between");
        showPosition(GameState{});
        newGame(3, 5);
        if (paintBetween) {
            onScreen();
        }
        doubleClick({665, 78}); // black's south face: five rows down to F7
        ASSERT_EQ(state().BlackDice[1].Pos, (Node{7, 6}));
        const Drawn picture = seen();

        expectDiceOf(state(), picture);
        expectStaticBoard(picture);
        EXPECT_EQ(picture.pixel(640, 56), windowText()); // row 1 under A7's west face
        EXPECT_EQ(picture.pixel(640, 50), background());
        EXPECT_EQ(picture.pixel(664, 80), windowText()); // column 7 under its south face
        EXPECT_EQ(picture.pixel(670, 80), background());
        EXPECT_EQ(picture.pixel(665, 30), background()); // where its north face was
        EXPECT_EQ(picture.pixel(690, 56), background()); // where its east face was
        EXPECT_EQ(picture.pixel(660, 50), BlackRgb);     // Shape1 again, no grey pip
        EXPECT_EQ(picture.pixel(665, 56), BlackRgb);
        EXPECT_EQ(onScreen(), repaintedWindow());
    }
}

// A redraw paints back only the board under the old dice. Whatever lines
// run there and wherever the dice stood, what comes back is the board as
// it was, to the pixel: every node carries a die in one of the redraws.
TEST_F(BoardPicture, BringsBackTheBareBoardPixelForPixelWhereverTheDiceStood) {
    const qreal ratio = client()->devicePixelRatioF();
    const QImage bare = clientPicture(form, ratio);
    constexpr int Nodes = 49;
    // The die turned on from node to node, so that every face value shows.
    Die die{{1, 4, 5, 3, 2}, {}};
    for (int first = 0; first < Nodes; first += 2 * SlotsPerSide) {
        GameState position;
        for (int i = 0; i < 2 * SlotsPerSide && first + i < Nodes; ++i) {
            const int node = first + i;
            GameState::TurnDie(die, RulesOrder[node % 5]);
            die.Pos = {static_cast<std::int16_t>(1 + node % 7),
                       static_cast<std::int16_t>(1 + node / 7)};
            const Side side = i % 2 ? Side::Black : Side::White;
            position.dice(side)[++position.count(side)] = die;
            position.Board[die.Pos] = cellOf(side);
        }
        showPosition(position);
        showPosition(GameState{});
        // The turn indicator beside the board shows a side by now.
        const QRect board(QPoint(0, 0), tarvok::BoardPicture::Area.size() * ratio);
        EXPECT_EQ(clientPicture(form, ratio).copy(board), bare.copy(board))
            << "dice from node " << first;
    }
}

// The surface draws a box wherever it is handed one. With a face just
// beside a line, a pixel into it, or across it, a redraw brings back every
// pixel of the line: a straight one, a thin slanted one and the thick one.
TEST_F(BoardPicture, BringsBackEveryLineBesideAFaceDrawnAnywhere) {
    const qreal ratio = client()->devicePixelRatioF();
    const QImage bare = clientPicture(form, ratio);
    std::vector<QPoint> corners;
    for (int step = -26; step <= 4; ++step) {
        corners.push_back({376 + step, 310}); // column 4, x 375 to 377
        corners.push_back({400, 296 + step}); // row 4, y 295 to 297
        corners.push_back({227 + step, 410}); // diagonal D1-G4
        corners.push_back({384 + step, 300}); // the main diagonal
        corners.push_back({410 + step, 300});
    }
    for (const QPoint& corner : corners) {
        form.DisplayNumber(5, static_cast<std::int16_t>(corner.x()),
                           static_cast<std::int16_t>(corner.y()));
        form.RedrawBoard(); // no dice in the state
        EXPECT_EQ(clientPicture(form, ratio), bare)
            << "face at " << corner.x() << ", " << corner.y();
    }
}

// The turn indicator changes with every move and repaints its part of the
// frame; here only the dice change.
TEST_F(BoardPicture, RepaintsNeitherButtonsNorFrameWhenADieMoves) {
    newGame(3, 5);
    onScreen();
    struct PaintCounter : QObject {
        std::map<QObject*, int> paints;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                ++paints[watched];
            }
            return false;
        }
    } counter;
    const char* beside[] = {"New",     "Move",    "Exit",   "Frame1",
                            "Option1", "Option2", "Label1", "Label2"};
    for (const char* name : beside) {
        control(name)->installEventFilter(&counter);
    }
    client()->installEventFilter(&counter);
    GameState moved = state();
    moved.Board(7, 1) = -1;
    moved.Board(7, 6) = cellOf(Side::Black);
    moved.BlackDice[1].Pos = {7, 6};
    showPosition(moved);
    const Drawn screen = onScreen();
    EXPECT_GE(counter.paints[client()], 1);
    for (const char* name : beside) {
        EXPECT_EQ(counter.paints[control(name)], 0) << name;
    }
    expectDiceOf(moved, screen);
}

TEST_F(BoardPicture, KeepsTheDiceThroughRepaintsAndRedrawsTheSamePicture) {
    newGame(3, 5);
    const Drawn first = seen();
    client()->repaint();
    form.RedrawBoard();
    form.RedrawBoard();
    EXPECT_EQ(seen(), first);
}

TEST_F(BoardPicture, DrawsNothingWhenBothListsAreFree) {
    const QRect board(0, 0, 720, 597); // left of the turn indicator, which keeps its state
    const QImage empty = seen().copy(board);
    newGame(3, 5);
    showPosition(GameState{});
    EXPECT_EQ(seen().copy(board), empty);
}

// Crisp at a whole ratio above 1: the slanted lines step at the finer grid.
// A board of a lower ratio, only scaled up, repeats every column ratio times.
bool drawnAtItsRatio(const Drawn& picture) {
    const int ratio = int(picture.ratio);
    const QRect board(0, 0, 680 * ratio, 560 * ratio); // left of the controls
    for (int x = 0; x < board.width(); x += ratio) {
        for (int y = 0; y < board.height(); ++y) {
            if (picture.device.pixel(x, y) != picture.device.pixel(x + 1, y)) {
                return true;
            }
        }
    }
    return false;
}

// Every device pixel of the dice, at the screen's pixel ratio: at scale
// factor 2 the picture is drawn at twice the resolution, not scaled up.
TEST_F(BoardPicture, DrawsCrispDiceAtTheScreensPixelRatio) {
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        EXPECT_EQ(ratio(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }
    newGame(3, 5);
    const Drawn picture = seen();
    ASSERT_EQ(picture.device.size(), QSize(877, 597) * ratio());
    expectStartingDice(picture);
    if (ratio() == 2) {
        EXPECT_TRUE(drawnAtItsRatio(picture));
    }
}

// Run in a process of its own on two offscreen screens, of pixel ratio 1 and
// 2; skipped where there is only one.
TEST_F(BoardPicture, DrawsThePictureAnewOnAScreenOfAnotherPixelRatio) {
    QScreen* other = nullptr;
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->devicePixelRatio() != client()->devicePixelRatioF()) {
            other = screen;
        }
    }
    if (!other) {
        GTEST_SKIP() << "no screen of another pixel ratio";
    }
    newGame(3, 5);
    onScreen();
    form.windowHandle()->setScreen(other);
    ASSERT_EQ(ratio(), other->devicePixelRatio());
    const Drawn picture = seen();
    expectStartingDice(picture);
    EXPECT_TRUE(drawnAtItsRatio(picture));
}

} // namespace
} // namespace tarvok::test
