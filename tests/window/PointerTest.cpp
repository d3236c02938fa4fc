#include "MarkChecks.h"
#include "WindowTestSupport.h"

#include "tests/common/MoveOracle.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPushButton>

namespace tarvok::test {
namespace {

constexpr Qt::CursorShape Hand = Qt::PointingHandCursor;
constexpr Qt::CursorShape Arrow = Qt::ArrowCursor;

struct PointerCase {
    const char* where;
    QPoint point;
    Qt::CursorShape cursor;
};

class Pointer : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Away from every face: a move to where the pointer already is
        // reports nothing.
        movePointer({0, 0});
    }

    Qt::CursorShape cursorAt(QPoint point) {
        movePointer(point);
        return client()->cursor().shape();
    }

    void expectCursors(std::initializer_list<PointerCase> cases) {
        for (const PointerCase& c : cases) {
            SCOPED_TRACE(::testing::Message()
                         << c.where << " at " << c.point.x() << ", " << c.point.y());
            EXPECT_EQ(cursorAt(c.point), c.cursor);
        }
    }
};

// White 3 on G1, black 5 on A7: black begins, and every face of its die
// plays (top 1 at (665, 56), north 2, east 4, south 5, west 3).
TEST_F(Pointer, ShowsTheHandOnlyOnFacesOfTheSideToMove) {
    newGame(3, 5);
    expectCursors({
        {"black's top face, its corner", {676, 67}, Hand},
        {"black's south face", {665, 78}, Hand},
        {"black's west face, its outer edge", {632, 56}, Hand},
        {"black's north face", {665, 23}, Hand},
        {"white's top face, white not to move", {89, 536}, Arrow},
        {"white's north face", {89, 514}, Arrow},
        {"the corner between black's east and south faces", {687, 78}, Arrow},
        {"between the crosses", {130, 100}, Arrow},
        {"the top face of empty A2", {185, 56}, Arrow},
        {"the margin: east face of a column-0 node", {20, 300}, Arrow},
        {"beyond the board", {800, 400}, Arrow},
    });
}

TEST_F(Pointer, ShowsTheArrowOnAFaceWhoseTargetIsOccupied) {
    // White to move: its die on G1 reaches C1, black's, both north (4) and
    // south (3, around the edge); east, west and the diagonal land.
    showPosition("..... ..... ..... ..... ..... ..... .....\n"
                 "..... ..... ..... ..... ..... ..... .....\n"
                 "B1532 ..... ..... ..... ..... ..... .....\n"
                 "..... ..... ..... ..... ..... ..... .....\n"
                 "..... ..... ..... ..... ..... ..... .....\n"
                 "..... ..... ..... ..... ..... ..... .....\n"
                 "W1453 ..... ..... ..... ..... ..... .....");
    expectCursors({
        {"north, onto C1", {89, 514}, Arrow},
        {"south, around the edge onto C1", {89, 558}, Arrow},
        {"east", {120, 536}, Hand},
        {"west", {60, 536}, Hand},
        {"top", {89, 536}, Hand},
        {"black's die on C1", {89, 216}, Arrow},
    });
}

TEST_F(Pointer, ShowsTheArrowBeforeTheFirstGame) {
    expectCursors({
        {"white's start node", {89, 536}, Arrow},
        {"black's start node", {665, 78}, Arrow},
        {"a node's top face", {185, 56}, Arrow},
    });
}

TEST_F(Pointer, ShowsTheArrowWhileACommandRunsAndTheRightCursorAfterIt) {
    newGame(3, 5);
    ASSERT_EQ(cursorAt({665, 78}), Hand); // black's south face

    Qt::CursorShape during = Hand;
    dialogs.during = [&] { during = client()->cursor().shape(); };
    control<QPushButton>("Move")->click(); // the pointer stays where it is
    EXPECT_EQ(during, Arrow);
    EXPECT_EQ(client()->cursor().shape(), Hand) << "not back after the command";

    // The move takes the die away from under the pointer, which has not moved.
    doubleClick({665, 78});
    ASSERT_EQ(state().BlackDice[1].Pos, (Node{7, 6}));
    EXPECT_EQ(client()->cursor().shape(), Arrow);
    // White's turn now: its north face plays, its top face would land on F7,
    // where black's die now stands.
    EXPECT_EQ(cursorAt({89, 514}), Hand);
    EXPECT_EQ(cursorAt({89, 536}), Arrow);
}

TEST_F(Pointer, KeepsTheControlsArrowWhateverTheBoardShows) {
    newGame(3, 5);
    ASSERT_EQ(cursorAt({665, 78}), Hand);
    for (const char* name : {"New", "Move", "Exit", "Frame1", "Label1", "Option1"}) {
        EXPECT_EQ(control(name)->cursor().shape(), Arrow) << name;
    }
}

// Over the faces the pointer shows where they land their die, and nothing
// else: once it is off them, the picture is as before.
TEST_F(Pointer, ChangesNothingButTheCursorAndThePreviewWhenThePointerMoves) {
    newGame(3, 5);
    QApplication::processEvents(); // the new game's own repaint
    const GameState before = state();
    const Die black = before.BlackDice[1];
    QRegion landings;
    for (const Face face : StorageOrder) {
        landings += crossOf(walkedTarget(black, face));
    }
    const QImage picture = clientPicture(form);
    QWidget* focus = QApplication::focusWidget();
    PaintRecorder recorder;
    client()->installEventFilter(&recorder);
    form.redraws = 0;
    for (int x = 600; x < 720; x += 3) {
        movePointer({x, 60});
    }
    QApplication::processEvents();
    EXPECT_FALSE(recorder.painted.isEmpty()) << "the preview was never shown";
    EXPECT_EQ(recorder.painted - landings, QRegion()) << "painted beyond the landings";
    EXPECT_EQ(form.redraws, 0);
    EXPECT_EQ(clientPicture(form), picture);
    EXPECT_EQ(QApplication::focusWidget(), focus);
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(dialogs.shown.empty());
}

} // namespace
} // namespace tarvok::test
