#include "WindowTestSupport.h"

#include <QRadioButton>

namespace tarvok::test {
namespace {

// White 3 on G1, black 5 on A7: black begins. Black's faces: top 1 at
// (665, 56), north 2, east 4, south 5 at (665, 78), west 3.
class DoubleClick : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        newGame(3, 5);
        start = state();
        dialogs.shown.clear();
        form.redraws = 0;
    }

    GameState start;
};

TEST_F(DoubleClick, PlaysTheMoveOfTheFaceAndRedrawsAfterIt) {
    // The same move made on the rules alone, for comparison.
    RulesAlone expected(start);
    expected.game.MakeMove(7, 1, Face::South);

    doubleClick({665, 78});

    EXPECT_EQ(state(), expected.game.state());
    EXPECT_EQ(state().BlackDice[1].Pos, (Node{7, 6}));
    EXPECT_EQ(dialogs.shown, expected.dialogs.shown);
    EXPECT_EQ(form.redraws, 2) << "once inside the move, once after it";
    // The turn has passed to white, and the indicator shows it.
    EXPECT_EQ(state().SideToMove, Side::White);
    EXPECT_TRUE(control<QRadioButton>("Option1")->isChecked());
    EXPECT_FALSE(control<QRadioButton>("Option2")->isChecked());
}

TEST_F(DoubleClick, RefusesWithTheRulesMessageChangesNothingAndRedraws) {
    struct Case {
        QPoint point;
        EventLog shown;
    };
    const Case cases[] = {
        {{89, 536}, {info(NotYourTurn)}}, // white's top face, black to move
        {{185, 56}, {info(NoDieHere)}},   // the top face of empty A2
        {{130, 100}, {}},                 // between the crosses: no face
        {{20, 300}, {}},                  // the east face of a column-0 node: the margin
        {{800, 400}, {}},                 // beyond the board to the right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "at " << c.point.x() << ", " << c.point.y());
        dialogs.shown.clear();
        form.redraws = 0;
        doubleClick(c.point);
        EXPECT_EQ(dialogs.shown, c.shown);
        EXPECT_EQ(state(), start);
        EXPECT_EQ(form.redraws, 1);
        EXPECT_TRUE(control<QRadioButton>("Option2")->isChecked());
    }
}

TEST_F(DoubleClick, LeavesDoubleClicksOnTheControlsToThem) {
    const char* controls[] = {"Frame1", "Label1", "Label2", "Option1", "Option2"};
    for (const char* name : controls) {
        QTest::mouseDClick(control(name), Qt::LeftButton, {}, QPoint(3, 3));
    }
    QTest::mouseDClick(control("Exit"), Qt::LeftButton);
    EXPECT_EQ(form.redraws, 0);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(DoubleClick, TakesOnlyTheLeftButton) {
    QTest::mouseDClick(client(), Qt::RightButton, {}, QPoint(665, 78));
    QTest::mouseDClick(client(), Qt::MiddleButton, {}, QPoint(665, 78));
    EXPECT_EQ(form.redraws, 0);
    EXPECT_EQ(state(), start);
}

using DoubleClickBeforeAnyGame = WindowTest;

TEST_F(DoubleClickBeforeAnyGame, FindsNoDieAndDrawsNone) {
    const QImage empty = clientPicture(form);
    doubleClick({89, 56});
    EXPECT_EQ(dialogs.shown, EventLog{info(NoDieHere)});
    EXPECT_EQ(form.redraws, 1);
    EXPECT_EQ(clientPicture(form), empty);
}

} // namespace
} // namespace tarvok::test
