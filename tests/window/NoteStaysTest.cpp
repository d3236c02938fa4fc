// Without a key, the note S shows stays as long as a tool tip of its text
// would, some ten seconds: long enough to read it.

#include "NoteSupport.h"

#include <QLabel>

namespace tarvok::test {
namespace {

class NoteStays : public NoteTest {};

TEST_F(NoteStays, ForSecondsWhileNoKeyIsPressed) {
    QLabel* note = showStateNote();
    ASSERT_NE(note, nullptr);
    // A late timer only keeps it longer: the wait holds on a loaded machine.
    QTest::qWait(5000);
    EXPECT_TRUE(note->isVisible());
}

} // namespace
} // namespace tarvok::test
