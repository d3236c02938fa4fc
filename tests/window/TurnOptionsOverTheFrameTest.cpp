// The turn indicator's two options stand over its frame, which is made
// after them: under it they would not be seen.

#include "WindowTestSupport.h"

#include <QRadioButton>

namespace tarvok::test {
namespace {

using TurnOptionsOverTheFrame = WindowTest;

TEST_F(TurnOptionsOverTheFrame, AreTheTopmostControlsAtTheirPlaces) {
    for (const char* name : {"Option1", "Option2"}) {
        SCOPED_TRACE(name);
        auto* option = control<QRadioButton>(name);
        ASSERT_NE(option, nullptr);
        const QPoint middle = option->geometry().center();
        EXPECT_EQ(client()->childAt(middle), option);
    }
}

} // namespace
} // namespace tarvok::test
