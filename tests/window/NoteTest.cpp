// The note that S and L show for the eye: inside the client area, below the
// keyboard's die where there is room, and never over a die.

#include "NoteSupport.h"

#include "tests/common/Positions.h"

#include <QLabel>

#include <vector>

namespace tarvok::test {
namespace {

// The pixels the cross of a die on the node covers, with the ring round any
// of its faces: its top face's square has its corner at (78, 45) on A1 and
// is 23 pixels a side, the side faces lie one face further out, and the
// ring is 2 pixels wide.
QRect crossWithRing(Node node) {
    const int left = 78 + 96 * (node.column - 1) - 22 - 2;
    const int top = 45 + 80 * (node.row - 1) - 22 - 2;
    return QRect(left, top, 3 * 22 + 1 + 4, 3 * 22 + 1 + 4);
}

class Note : public NoteTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        activate();
    }

    QLabel* note() { return noteOf(form); }

    // The note S shows with the keyboard on each die in turn: every one
    // inside the client area and clear of every die.
    void expectClearOfEveryDie(const GameState& position) {
        showPosition(position);
        std::vector<Node> dice;
        position.forEachDie([&dice](Side, const Die& die) { dice.push_back(die.Pos); });
        QTest::keyClick(control("New"), Qt::Key_F6);
        for (std::size_t i = 0; i < dice.size(); ++i) {
            QTest::keyClick(client(), Qt::Key_S);
            ASSERT_NE(note(), nullptr);
            ASSERT_TRUE(note()->isVisible());
            const QRect place = note()->geometry();
            const FocusedFace on = static_cast<BoardSurface*>(client())->focusedFace().value();
            SCOPED_TRACE(testing::Message()
                         << "on " << testing::PrintToString(on.node) << ", at " << place.x() << ", "
                         << place.y() << ", " << place.width() << " x " << place.height());
            EXPECT_TRUE(client()->rect().contains(place));
            for (const Node die : dice) {
                EXPECT_FALSE(place.intersects(crossWithRing(die)))
                    << "over the die on " << testing::PrintToString(die);
            }
            QTest::keyClick(client(), Qt::Key_Right);
        }
        QTest::keyClick(client(), Qt::Key_Escape);
    }
};

TEST_F(Note, StandsBelowTheKeyboardsDieWhereThereIsRoom) {
    newGame(3, 5); // black begins: the keyboard goes onto A7
    QTest::keyClick(control("New"), Qt::Key_F6);
    QTest::keyClick(client(), Qt::Key_S);
    ASSERT_NE(note(), nullptr);
    EXPECT_EQ(note()->text(), "Schwarz am Zug. Würfel: Weiß 1, Schwarz 1.");
    const QRect cross = crossWithRing(at("A7"));
    EXPECT_GT(note()->geometry().top(), cross.bottom());
    EXPECT_LT(note()->geometry().top(), cross.bottom() + 8) << "right below the cross";
    QTest::keyClick(client(), Qt::Key_Down);
    EXPECT_FALSE(note()->isVisible()) << "gone with the next key";
}

TEST_F(Note, CoversNoDieWhereverTheKeyboardIs) {
    newGame(3, 5);
    expectClearOfEveryDie(state());
    // Seven a side: every row holds two dice, the bottom one three.
    expectClearOfEveryDie(parsePosition(twoDiceOnEveryRow()).value());
}

// A result with a new die, said again by L with the keyboard on the bottom
// row.
TEST_F(Note, ALongResultStaysInsideTheWindow) {
    showPosition(NewDieThenExchange);
    dialogs.answers = {Answer::Yes};
    QTest::keyClick(control("New"), Qt::Key_F6);
    form.session().play(at("G2"), Face::East);
    QTest::keyClick(client(), Qt::Key_L);
    ASSERT_NE(note(), nullptr);
    EXPECT_EQ(note()->text(), "Schwarz am Zug. Neuer weißer Würfel A1. Weiß G2 nach G1, oben 1.");
    EXPECT_TRUE(client()->rect().contains(note()->geometry()));
}

} // namespace
} // namespace tarvok::test
