// The note S and L show goes as soon as the keyboard leaves the board,
// however it leaves: by a key, or by a click on a control, which gives that
// control the focus.

#include "WindowTestSupport.h"

#include <QLabel>

namespace tarvok::test {
namespace {

class NoteGoesWithTheFocus : public WindowTest {};

TEST_F(NoteGoesWithTheFocus, ToAControl) {
    activate();
    newGame(3, 5);
    QTest::keyClick(control("New"), Qt::Key_F6);
    QTest::keyClick(client(), Qt::Key_S);
    auto* note = form.findChild<QLabel*>(QStringLiteral("Note"));
    ASSERT_NE(note, nullptr);
    ASSERT_TRUE(note->isVisible());
    control("Move")->setFocus(Qt::MouseFocusReason); // as a press on it gives it
    EXPECT_FALSE(note->isVisible());
}

} // namespace
} // namespace tarvok::test
