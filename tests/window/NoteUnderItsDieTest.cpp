// Below the keyboard's die the note S shows begins where the die's cross
// begins, ring included, as a tool tip stands under what it tells of.

#include "NoteSupport.h"

#include "tests/common/Positions.h"

#include <QLabel>

namespace tarvok::test {
namespace {

class NoteUnderItsDie : public NoteTest {};

TEST_F(NoteUnderItsDie, BeginsAtTheCrosssLeftEdge) {
    activate();
    // White to move, alone on the board, away from every edge: the note
    // has room right below the die, and is nowhere pushed aside.
    for (const char* node : {"D2", "C3", "B4"}) {
        SCOPED_TRACE(node);
        QLabel* note = showStateNoteOn(position({{node, "W1453"}}), Side::White);
        ASSERT_NE(note, nullptr);
        ASSERT_TRUE(note->isVisible());
        // The cross with the ring round any face: the top face's corner at
        // (78, 45) on A1, one face of 22 further out, the ring 2 wide.
        const Node at = test::at(node);
        const int crossLeft = 78 + 96 * (at.column - 1) - 22 - 2;
        const int crossBottom = 45 + 80 * (at.row - 1) + 22 + 22 + 2;
        EXPECT_EQ(note->geometry().left(), crossLeft);
        EXPECT_GT(note->geometry().top(), crossBottom);
        QTest::keyClick(client(), Qt::Key_Escape);
    }
}

} // namespace
} // namespace tarvok::test
