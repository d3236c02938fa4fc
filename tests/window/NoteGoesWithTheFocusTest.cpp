// The note S and L show goes as soon as the keyboard leaves the board,
// however it leaves: by a key, or by a click on a control, which gives that
// control the focus.

#include "NoteSupport.h"

#include <QLabel>

namespace tarvok::test {
namespace {

class NoteGoesWithTheFocus : public NoteTest {};

TEST_F(NoteGoesWithTheFocus, ToAControl) {
    QLabel* note = showStateNote();
    ASSERT_NE(note, nullptr);
    ASSERT_TRUE(note->isVisible());
    control("Move")->setFocus(Qt::MouseFocusReason); // as a press on it gives it
    EXPECT_FALSE(note->isVisible());
}

} // namespace
} // namespace tarvok::test
