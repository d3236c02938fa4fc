// A screen too small for the window even at a scale of 1 gets 1: the
// window is never drawn smaller than it was made.

#include "app/ScreenFit.h"

#include <gtest/gtest.h>

namespace tarvok {
namespace {

TEST(ScreenFitNeverBelowOne, ScreensTooSmallAtAnyScaleGetOne) {
    // The main window as the game places it, 953 x 717 from the screen's corner.
    constexpr QRect Window(76, 95, 877, 622);
    const struct {
        const char* name;
        QRect available; // logical pixels at the factor
        qreal factor;
    } cases[] = {
        {"750 x 600 at 1.5", {0, 0, 500, 400}, 1.5},
        {"800 x 600 at 2", {0, 0, 400, 300}, 2},
        {"500 x 375 at 1.25", {0, 0, 400, 300}, 1.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fittingScale(Window, c.available, {0, 0}, c.factor), 1.0);
    }
}

} // namespace
} // namespace tarvok
