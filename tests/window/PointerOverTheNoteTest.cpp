// The note S and L show lets the pointer through to the board: over it the
// pointer is the board's, an arrow since no face lies there, also when it
// comes straight from a face that showed the hand.

#include "NoteSupport.h"

#include <QLabel>
#include <qpa/qwindowsysteminterface.h>

namespace tarvok::test {
namespace {

class PointerOverTheNote : public NoteTest {};

TEST_F(PointerOverTheNote, IsTheBoardsArrow) {
    QLabel* note = showStateNote(); // below black's A7, which is to move
    ASSERT_NE(note, nullptr);
    ASSERT_TRUE(note->isVisible());
    movePointer({665, 78}); // black's south face
    ASSERT_EQ(client()->cursor().shape(), Qt::PointingHandCursor);
    // Onto the note as the window system reports it, so that the toolkit
    // finds the widget under the pointer itself.
    const QPoint onNote = note->geometry().center();
    QWindow* window = form.windowHandle();
    const QPointF local = window->mapFromGlobal(client()->mapToGlobal(onNote));
    QCursor::setPos(client()->mapToGlobal(onNote));
    QWindowSystemInterface::handleMouseEvent(window, local, window->mapToGlobal(local),
                                             Qt::NoButton, Qt::NoButton, QEvent::MouseMove);
    QCoreApplication::processEvents();
    // The widget the toolkit takes the pointer's shape from there.
    QWidget* under = client()->childAt(onNote);
    EXPECT_EQ((under ? under : client())->cursor().shape(), Qt::ArrowCursor);
}

} // namespace
} // namespace tarvok::test
