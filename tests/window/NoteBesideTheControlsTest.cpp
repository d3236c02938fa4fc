// The note S and L show covers none of the window's controls, also where
// the board has no room for it: with large text on a full board it stands
// in the free column below the buttons.

#include "NoteSupport.h"

#include "tests/common/Positions.h"

#include <QLabel>
#include <QToolTip>

namespace tarvok::test {
namespace {

class NoteBesideTheControls : public NoteTest {
protected:
    // The note takes the tool tips' font when it is first shown.
    void SetUp() override {
        m_font = QToolTip::font();
        QFont large = m_font;
        large.setPointSizeF(2 * m_font.pointSizeF());
        QToolTip::setFont(large);
        WindowTest::SetUp();
    }
    void TearDown() override { QToolTip::setFont(m_font); }

private:
    QFont m_font;
};

TEST_F(NoteBesideTheControls, CoversNoButtonNorTheTurnIndicator) {
    activate();
    // Two dice on every row: no row leaves room above or below a cross for
    // a note of large text, and the strip below the board is too low for it.
    showPosition(twoDiceOnEveryRow());
    QTest::keyClick(control("New"), Qt::Key_F6);
    QTest::keyClick(client(), Qt::Key_S);
    QLabel* note = noteOf(form);
    ASSERT_NE(note, nullptr);
    ASSERT_TRUE(note->isVisible());
    const QRect place = note->geometry();
    SCOPED_TRACE(testing::Message() << "note at " << place.x() << ", " << place.y() << ", "
                                    << place.width() << " x " << place.height());
    EXPECT_GE(place.left(), 701) << "right of the board";
    EXPECT_TRUE(client()->rect().contains(place));
    for (const char* name : {"New", "Move", "Exit", "Frame1", "Option1", "Option2"}) {
        EXPECT_FALSE(place.intersects(control(name)->geometry())) << "over " << name;
    }
}

} // namespace
} // namespace tarvok::test
