// On a screen that does not start at the desktop's origin, the window's
// room is counted from that screen's corner, across and down alike.

#include "app/ScreenFit.h"

#include <gtest/gtest.h>

namespace tarvok {
namespace {

TEST(ScreenFitCountsFromTheScreensCorner, OnScreensRightOfAndBelowTheFirst) {
    // 953 x 717 from the corner of the screen the window opens on.
    constexpr QRect Window(76, 95, 877, 622);
    const struct {
        const char* name;
        QRect available; // logical pixels at the factor
        QPoint origin;
        qreal factor;
        qreal scale;
    } cases[] = {
        // 700 of 953 columns at 2.5: 1.84; 2000 rows are room enough.
        {"narrow, right of a full HD screen", {1920, 0, 700, 2000}, {1920, 0}, 2.5, 1.75},
        // 500 of 717 rows at 2.5: 1.74.
        {"low, below a full HD screen", {0, 1080, 2000, 500}, {0, 1080}, 2.5, 1.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fittingScale(Window.translated(c.origin), c.available, c.origin, c.factor),
                  c.scale);
    }
}

} // namespace
} // namespace tarvok
