// Where a die above and a die below take the room round the keyboard's die,
// the note S shows stands in the strip below the board, under the die's
// column, when it is low enough for it: not in the column by the buttons.

#include "NoteSupport.h"

#include "tests/common/Positions.h"

#include <QFontMetrics>
#include <QLabel>

namespace tarvok::test {
namespace {

class NoteInTheStripBelowTheBoard : public NoteTest {};

TEST_F(NoteInTheStripBelowTheBoard, WhenNeitherAboveNorBelowTheDieHasRoom) {
    activate();
    // White's F1, to move, between black's E1 and G1.
    QLabel* note =
        showStateNoteOn(position({{"E1", "B1453"}, {"F1", "W1453"}, {"G1", "B1453"}}), Side::White);
    ASSERT_NE(note, nullptr);
    ASSERT_TRUE(note->isVisible());
    const QRect place = note->geometry();
    SCOPED_TRACE(testing::Message() << "note at " << place.x() << ", " << place.y() << ", "
                                    << place.width() << " x " << place.height());
    // The bottom row's crosses with their rings end at y 571; the client
    // area at 596, 25 rows below.
    const int stripTop = 45 + 80 * 6 + 22 + 22 + 2 + 1;
    // A note of one line, its margin and frame round it.
    const int oneLine =
        QFontMetrics(note->font()).height() + 2 * (note->margin() + note->frameWidth());
    if (oneLine > 597 - stripTop) {
        GTEST_SKIP() << "the desktop's tool tip font is too large for the strip";
    }
    EXPECT_EQ(place.top(), stripTop);
    EXPECT_EQ(place.left(), 78 - 22 - 2) << "under the column of F1's cross";
}

} // namespace
} // namespace tarvok::test
