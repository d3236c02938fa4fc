// The rules window is an ordinary window: a title bar with its menu and the
// buttons to minimize, maximize and close it.

#include "rules/Form2.h"

#include <gtest/gtest.h>

namespace tarvok {
namespace {

TEST(RulesWindowButtons, AreTheUsualOnes) {
    const Form2 form;
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    for (const Qt::WindowType hint :
         {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
          Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint}) {
        EXPECT_TRUE(flags.testFlag(hint)) << std::hex << int(hint);
    }
}

} // namespace
} // namespace tarvok
