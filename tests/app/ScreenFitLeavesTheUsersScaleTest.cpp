// A scale the user chose by Qt's variables stays, even where the window is
// then larger than its screen.

#include "app/ScreenFit.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QWidget>
#include <private/qhighdpiscaling_p.h>

#include <gtest/gtest.h>

namespace tarvok {
namespace {

TEST(ScreenFit, LeavesAScaleTheUserChose) {
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const qreal before = QHighDpiScaling::factor(screen);
    const auto restore = qScopeGuard([&] { QHighDpiScaling::setScreenFactor(screen, before); });
    // At 5 the window is larger than any screen the tests run on, 4K included.
    constexpr qreal Large = 5;
    QWidget window;
    window.setGeometry(76, 95, 877, 622);

    for (const char* variable : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"}) {
        SCOPED_TRACE(variable);
        QHighDpiScaling::setScreenFactor(screen, Large);
        qputenv(variable, "1");
        keepWholeOnScreen(window);
        qunsetenv(variable);
        EXPECT_EQ(QHighDpiScaling::factor(screen), Large);
    }
    // Without them the same window is made to fit.
    QHighDpiScaling::setScreenFactor(screen, Large);
    keepWholeOnScreen(window);
    EXPECT_LT(QHighDpiScaling::factor(screen), Large);
}

} // namespace
} // namespace tarvok
