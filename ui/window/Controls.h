#pragma once

#include <QString>
#include <QWidget>

namespace tarvok {

// A control at its fixed place, by its name. It keeps the arrow: the board's
// pointing hand would otherwise stay on a control that the pointer jumped
// onto straight from a face that plays.
template <typename W>
W* place(W* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(left, top, width, height);
    widget->setCursor(Qt::ArrowCursor);
    return widget;
}

} // namespace tarvok
