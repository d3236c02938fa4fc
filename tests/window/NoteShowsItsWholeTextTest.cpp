// A note too wide for its place is wrapped, and tall enough for every line:
// in the column below the buttons, with large text on a full board, no word
// of it is cut off.

#include "LargeToolTipFont.h"
#include "NoteSupport.h"

#include <QFontMetrics>
#include <QLabel>

namespace tarvok::test {
namespace {

class NoteShowsItsWholeText : public NoteTest {};

TEST_F(NoteShowsItsWholeText, WhereItIsWrapped) {
    const LargeToolTipFont large;
    activate();
    QLabel* note = showStateNoteOn(twoDiceOnEveryRow());
    ASSERT_NE(note, nullptr);
    ASSERT_TRUE(note->isVisible());
    // The room inside the frame and the margin, and the lines the text
    // takes at that width.
    const int margin = note->margin();
    const QRect room = note->contentsRect().adjusted(margin, margin, -margin, -margin);
    const QFontMetrics metrics(note->font());
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, note->text());
    ASSERT_GE(needed.height(), 2 * metrics.lineSpacing()) << "the note is wrapped here";
    EXPECT_GE(room.height(), needed.height());
    EXPECT_GE(room.width(), needed.width());
}

} // namespace
} // namespace tarvok::test
