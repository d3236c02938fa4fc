// A click anywhere on the board takes the note S and L show away, as the
// next key does, though it leaves the keyboard on the board.

#include "NoteSupport.h"

#include <QLabel>

namespace tarvok::test {
namespace {

class NoteGoesWithAClick : public NoteTest {};

TEST_F(NoteGoesWithAClick, OnTheBoardAwayFromTheDice) {
    QLabel* note = showStateNote();
    ASSERT_NE(note, nullptr);
    ASSERT_TRUE(note->isVisible());
    // The middle of the board, far from both starting dice and the note.
    QTest::mouseClick(client(), Qt::LeftButton, {}, QPoint(300, 300));
    ASSERT_TRUE(boardSurface()->hasFocus()) << "a click leaves the focus where it is";
    EXPECT_FALSE(note->isVisible());
}

} // namespace
} // namespace tarvok::test
