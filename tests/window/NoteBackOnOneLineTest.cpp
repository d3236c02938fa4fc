// A note wrapped where it had little room is on one line again where the
// next one has room: a short text is never broken into lines it does not
// need.

#include "LargeToolTipFont.h"
#include "NoteSupport.h"

#include "tests/common/Positions.h"

#include <QFontMetrics>
#include <QLabel>

namespace tarvok::test {
namespace {

class NoteBackOnOneLine : public NoteTest {};

TEST_F(NoteBackOnOneLine, WhereTheNextNoteHasRoom) {
    const LargeToolTipFont large;
    activate();
    QLabel* note = showStateNoteOn(twoDiceOnEveryRow());
    ASSERT_NE(note, nullptr);
    const int line = QFontMetrics(note->font()).lineSpacing();
    ASSERT_GE(note->height(), 2 * line) << "wrapped beside the buttons";

    // Two dice alone: room below the keyboard's die, which stays on it.
    showPosition(StartingDice);
    QTest::keyClick(client(), Qt::Key_S);
    ASSERT_TRUE(note->isVisible());
    EXPECT_LT(note->height(), 2 * line) << note->text().toStdString();
}

} // namespace
} // namespace tarvok::test
