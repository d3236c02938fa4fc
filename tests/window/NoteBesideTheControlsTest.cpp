// The note S and L show covers none of the window's controls, also where
// the board has no room for it: with large text on a full board it stands
// in the free column below the buttons.

#include "LargeToolTipFont.h"
#include "NoteSupport.h"

#include "tests/common/Positions.h"

#include <QLabel>
#include <QToolTip>

namespace tarvok::test {
namespace {

class NoteBesideTheControls : public NoteTest {
    const LargeToolTipFont m_large;
};

TEST_F(NoteBesideTheControls, CoversNoButtonNorTheTurnIndicator) {
    activate();
    // Two dice on every row: no row leaves room above or below a cross for
    // a note of large text, and the strip below the board is too low for it.
    QLabel* note = showStateNoteOn(twoDiceOnEveryRow());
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
