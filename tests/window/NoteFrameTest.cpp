// The note S and L show looks as a tool tip does: a frame of one colour all
// round it, apart from the ground inside, and as large as a tool tip of its
// text.

#include "NoteSupport.h"

#include <QLabel>
#include <QToolTip>

#include <set>

namespace tarvok::test {
namespace {

class NoteFrame : public NoteTest {};

TEST_F(NoteFrame, RunsRoundTheNoteInOneColourApartFromItsGround) {
    QLabel* note = showStateNote();
    ASSERT_NE(note, nullptr);
    ASSERT_TRUE(note->isVisible());
    const QImage picture = note->grab().toImage();
    const QRect edge = picture.rect();
    std::set<QRgb> frame;
    for (int x = edge.left(); x <= edge.right(); ++x) {
        frame.insert(picture.pixel(x, edge.top()));
        frame.insert(picture.pixel(x, edge.bottom()));
    }
    for (int y = edge.top(); y <= edge.bottom(); ++y) {
        frame.insert(picture.pixel(edge.left(), y));
        frame.insert(picture.pixel(edge.right(), y));
    }
    ASSERT_EQ(frame.size(), 1u) << "one colour all round";
    // Just inside the frame, beside its top left corner: the ground.
    EXPECT_NE(picture.pixel(2, 2), *frame.begin());
    EXPECT_EQ(picture.pixel(2, 2), note->palette().color(QPalette::ToolTipBase).rgb());
}

TEST_F(NoteFrame, StandsAsFarFromItsTextAsAToolTipDoes) {
    QLabel* note = showStateNote();
    ASSERT_NE(note, nullptr);
    QToolTip::showText(form.mapToGlobal(QPoint(300, 300)), note->text(), &form);
    QWidget* tip = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible()) {
            tip = widget;
        }
    }
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(note->size(), tip->size());
    QToolTip::hideText();
}

} // namespace
} // namespace tarvok::test
