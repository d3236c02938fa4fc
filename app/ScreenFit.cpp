/*
 * Lowers a screen's scale factor when the window, as placed, would reach past the screen's free
 * area. The factor is set through Qt's private scaling interface and belongs to the screen, not to
 * the one window.
 */
#include "app/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <private/qhighdpiscaling_p.h>

#include <algorithm>
#include <cmath>

namespace tarvok {

qreal fittingScale(QRect window, QRect available, QPoint origin, qreal factor) {
    // Positions scale from the screen's origin, as sizes do.
    const qreal across =
        qreal(available.right() + 1 - origin.x()) / (window.right() + 1 - origin.x());
    const qreal down =
        qreal(available.bottom() + 1 - origin.y()) / (window.bottom() + 1 - origin.y());
    const qreal largest = factor * std::min(across, down);
    if (factor <= 1 || largest >= factor) {
        return factor;
    }
    // At factor 2 and origin 0, a window ending at 1000 with free space ending at 800 gives 0.8,
    // so largest is 1.6 and the step floors it to 1.5.
    constexpr qreal Step = 0.25;
    return std::max(1.0, std::floor(largest / Step) * Step);
}

void keepWholeOnScreen(const QWidget& window) {
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ||
        qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS")) {
        return;
    }
    const QRect placed = window.geometry();
    QScreen* screen = QGuiApplication::screenAt(placed.topLeft());
    // A corner that lies on no screen falls back to the primary one.
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    if (!screen) {
        return;
    }
    const qreal factor = QHighDpiScaling::factor(screen);
    const qreal scale =
        fittingScale(placed, screen->availableGeometry(), screen->geometry().topLeft(), factor);
    if (scale != factor) {
        QHighDpiScaling::setScreenFactor(screen, scale);
    }
}

} // namespace tarvok
