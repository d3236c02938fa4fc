#pragma once

#include <QRect>

class QWidget;

namespace tarvok {

// The scale at which a window stays whole on its screen, where the desktop's
// scale (Qt's factor from the screen's DPI: GNOME's Large Text raises it
// through Xft.dpi) would make it larger than the screen: the desktop's
// factor where the window fits, else the largest quarter step that fits, as
// desktops offer them (1.25, 1.5, ...), but never below 1. window,
// available: logical pixels at the factor, of the window as placed (its
// top left corner keeps its place) and of the screen's free area; origin:
// the screen's top left corner.
qreal fittingScale(QRect window, QRect available, QPoint origin, qreal factor);

// Sets that scale on the screen the window opens on, before it is shown.
// Leaves alone a scale the user chose (QT_SCALE_FACTOR,
// QT_SCREEN_SCALE_FACTORS).
void keepWholeOnScreen(const QWidget& window);

} // namespace tarvok
