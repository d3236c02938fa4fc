// A window that stays whole on the screen it opens on, where the desktop's
// scale would make it larger than the screen, and keeps the desktop's scale
// where it fits.

#include "app/ScreenFit.h"
#include "app/Program.h"

#include "tests/window/WindowTestSupport.h"

#include <QScreen>
#include <private/qhighdpiscaling_p.h>

#include <cmath>

namespace tarvok::test {
namespace {

// The main window as the game places it: the client area at (76, 120), a
// menu bar of 25 pixels above it.
constexpr QRect Window(76, 95, 877, 622);

TEST(ScreenFit, TheLargestQuarterStepThatKeepsTheWindowWhole) {
    const struct {
        const char* name;
        QRect available; // logical pixels at the factor
        QPoint origin;
        qreal factor;
        qreal scale;
    } cases[] = {
        // 1920 x 1080 at 2.5 (GNOME's Large Text at 200 %): 1.506 fits.
        {"full HD at 2.5", {0, 0, 768, 432}, {0, 0}, 2.5, 1.5},
        {"full HD at 2.5 below a top bar", {0, 26, 768, 406}, {0, 0}, 2.5, 1.5},
        {"full HD at 2", {0, 0, 960, 540}, {0, 0}, 2, 1.5},
        {"4K at 2.5, room enough", {0, 0, 1536, 864}, {0, 0}, 2.5, 2.5},
        // 717 rows needed, 717 there.
        {"just whole at 2", {0, 0, 1000, 717}, {0, 0}, 2, 2},
        {"one row short at 2", {0, 0, 1000, 716}, {0, 0}, 2, 1.75},
        // 953 columns needed: the width decides.
        {"narrow at 2", {0, 0, 900, 2000}, {0, 0}, 2, 1.75},
        // Never below 1, and never a scale of 1 or less changed.
        {"small screen at 1.25", {0, 0, 1093, 614}, {0, 0}, 1.25, 1},
        {"tiny screen at 3", {0, 0, 427, 267}, {0, 0}, 3, 1},
        {"too small at 1", {0, 0, 800, 600}, {0, 0}, 1, 1},
        {"too small at 0.75", {0, 0, 800, 600}, {0, 0}, 0.75, 0.75},
        // A second screen: the window's place counts from its corner.
        {"second screen at 2.5", {1920, 0, 768, 432}, {1920, 0}, 2.5, 1.5},
        // 700 of 953 columns at 2.5: 1.84; 2000 rows are room enough.
        {"narrow, right of a full HD screen", {1920, 0, 700, 2000}, {1920, 0}, 2.5, 1.75},
        // 500 of 717 rows at 2.5: 1.74.
        {"low, below a full HD screen", {0, 1080, 2000, 500}, {0, 1080}, 2.5, 1.5},
        // Too small at any scale: 1, never less.
        {"750 x 600 at 1.5", {0, 0, 500, 400}, {0, 0}, 1.5, 1},
        {"800 x 600 at 2", {0, 0, 400, 300}, {0, 0}, 2, 1},
        {"500 x 375 at 1.25", {0, 0, 400, 300}, {0, 0}, 1.25, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect window = Window.translated(c.origin);
        EXPECT_EQ(fittingScale(window, c.available, c.origin, c.factor), c.scale);
    }
}

// Run on screens of other sizes and DPI too (see CMakeLists.txt), which
// then name the scale they expect.
TEST(ScreenFit, OpensTheMainWindowWholeOnItsScreen) {
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const qreal desktops = QHighDpiScaling::factor(screen);
    const QRect freeBefore = screen->availableGeometry();
    Program program;
    Form1& form = program.mainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_EQ(form.screen(), screen);
    const qreal scale = form.devicePixelRatioF();
    const auto restore = qScopeGuard([&] { QHighDpiScaling::setScreenFactor(screen, desktops); });

    // In the screen's own pixels, as they were before.
    const QRect placed = form.geometry();
    const qreal nativeRight = (freeBefore.right() + 1) * desktops;
    const qreal nativeBottom = (freeBefore.bottom() + 1) * desktops;
    const bool fitsAsIs = (placed.right() + 1) * desktops <= nativeRight &&
                          (placed.bottom() + 1) * desktops <= nativeBottom;
    if (fitsAsIs || desktops <= 1) {
        EXPECT_EQ(scale, desktops) << "changed where nothing was to change";
    } else {
        EXPECT_LT(scale, desktops);
        EXPECT_GE(scale, 1);
        EXPECT_TRUE((placed.right() + 1) * scale <= nativeRight &&
                    (placed.bottom() + 1) * scale <= nativeBottom)
            << "not whole at " << scale;
        if (scale > 1) {
            EXPECT_FALSE((placed.right() + 1) * (scale + 0.25) <= nativeRight &&
                         (placed.bottom() + 1) * (scale + 0.25) <= nativeBottom)
                << "a quarter more would fit";
        }
        // The client area keeps its place in logical pixels.
        EXPECT_TRUE(screen->availableGeometry().contains(placed)) << "outside the free area";
    }
    if (const QByteArray expected = qgetenv("TARVOK_EXPECTED_SCALE"); !expected.isEmpty()) {
        EXPECT_EQ(scale, expected.toDouble());
    }
}

} // namespace
} // namespace tarvok::test
