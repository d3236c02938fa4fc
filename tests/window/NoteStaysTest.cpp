// Without a key, the note S shows stays as long as a tool tip of its text
// would, some ten seconds: long enough to read it.

#include "WindowTestSupport.h"

#include <QLabel>

namespace tarvok::test {
namespace {

class NoteStays : public WindowTest {};

TEST_F(NoteStays, ForSecondsWhileNoKeyIsPressed) {
    activate();
    newGame(3, 5);
    QTest::keyClick(control("New"), Qt::Key_F6);
    QTest::keyClick(client(), Qt::Key_S);
    auto* note = form.findChild<QLabel*>(QStringLiteral("Note"));
    ASSERT_NE(note, nullptr);
    // A late timer only keeps it longer: the wait holds on a loaded machine.
    QTest::qWait(5000);
    EXPECT_TRUE(note->isVisible());
}

} // namespace
} // namespace tarvok::test
