// The note S and L show is painted in the tool tips' colours, whatever the
// window's are.

#include "NoteSupport.h"

#include <QLabel>
#include <QToolTip>

namespace tarvok::test {
namespace {

class NoteColours : public NoteTest {
protected:
    // The note takes the tool tips' palette when it is first shown.
    void SetUp() override {
        m_palette = QToolTip::palette();
        QPalette yellow = m_palette;
        yellow.setColor(QPalette::ToolTipBase, QColor(255, 255, 160));
        QToolTip::setPalette(yellow);
        WindowTest::SetUp();
    }
    void TearDown() override { QToolTip::setPalette(m_palette); }

private:
    QPalette m_palette;
};

TEST_F(NoteColours, AreTheToolTips) {
    QLabel* note = showStateNote();
    ASSERT_NE(note, nullptr);
    const QImage picture = note->grab().toImage();
    EXPECT_EQ(picture.pixel(2, 2), qRgb(255, 255, 160)) << "the ground just inside the frame";
}

} // namespace
} // namespace tarvok::test
