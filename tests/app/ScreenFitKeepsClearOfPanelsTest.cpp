// The window stays whole within the screen's free area: a panel along the
// bottom edge takes rows that the window may not use.

#include "app/ScreenFit.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QWidget>
#include <private/qhighdpiscaling_p.h>
#include <private/qscreen_p.h>

#include <gtest/gtest.h>

namespace tarvok {
namespace {

TEST(ScreenFitKeepsClearOfPanels, APanelAlongTheBottomTakesItsRows) {
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const qreal before = QHighDpiScaling::factor(screen);
    // Setting the factor reads the screen's geometry anew from the platform.
    const auto restore = qScopeGuard([&] { QHighDpiScaling::setScreenFactor(screen, before); });
    QWidget window;
    window.setGeometry(76, 95, 877, 622); // 953 x 717 from the screen's corner

    // A screen of 1040 x 800 at 1.25, the window's room enough, but 120 of
    // its rows under a panel: 680 rows are free.
    constexpr qreal Desktops = 1.25;
    QHighDpiScaling::setScreenFactor(screen, Desktops);
    QScreenPrivate* screenData = static_cast<QScreenPrivate*>(QObjectPrivate::get(screen));
    screenData->geometry = QRect(0, 0, 1040, 800);
    screenData->availableGeometry = QRect(0, 0, 1040, 680);
    keepWholeOnScreen(window);
    EXPECT_EQ(QHighDpiScaling::factor(screen), 1.0);
}

} // namespace
} // namespace tarvok
