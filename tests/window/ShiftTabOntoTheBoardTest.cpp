// Shift+Tab from the first button is a way onto the board of its own, not
// only a way back: the first time the keyboard comes that way, it lands on
// a face of the side to move, as F6 or Tab would have put it.

#include "WindowTestSupport.h"

namespace tarvok::test {
namespace {

class ShiftTabOntoTheBoard : public WindowTest {};

TEST_F(ShiftTabOntoTheBoard, FirstTimeLandsOnTheSideToMovesFirstDie) {
    activate();
    newGame(3, 5); // black begins; its A7 comes first in reading order
    control("New")->setFocus();
    key(Qt::SHIFT | Qt::Key_Tab);
    ASSERT_TRUE(boardSurface()->hasFocus());
    EXPECT_EQ(boardSurface()->focusedFace(), (FocusedFace{A7, Face::North}));
}

} // namespace
} // namespace tarvok::test
