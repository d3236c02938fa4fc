// The note S and L show is painted in the tool tips' colours, whatever the
// window's are.

#include "WindowTestSupport.h"

#include <QLabel>
#include <QToolTip>

namespace tarvok::test {
namespace {

class NoteColours : public WindowTest {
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
    activate();
    newGame(3, 5);
    QTest::keyClick(control("New"), Qt::Key_F6);
    QTest::keyClick(client(), Qt::Key_S);
    auto* note = form.findChild<QLabel*>(QStringLiteral("Note"));
    ASSERT_NE(note, nullptr);
    const QImage picture = note->grab().toImage();
    EXPECT_EQ(picture.pixel(2, 2), qRgb(255, 255, 160)) << "the ground just inside the frame";
}

} // namespace
} // namespace tarvok::test
