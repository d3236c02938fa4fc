#pragma once

// The main window's client area as the screen shows it and as a repaint of
// the whole window would draw it, in device pixels: where the two differ,
// a repaint that was due has not come.

#include "window/Form1.h"

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <qpa/qplatformbackingstore.h>

namespace tarvok::test {

inline QImage clientAreaOf(Form1& form, const QImage& window) {
    QWidget* client = form.centralWidget();
    const qreal ratio = client->devicePixelRatioF();
    const QRect area(client->mapTo(&form, QPoint(0, 0)) * ratio, client->size() * ratio);
    return window.copy(area).convertToFormat(QImage::Format_RGB32);
}

// Once every repaint asked for has run: the window's backing store, which
// the platform shows. Not render(), which paints everything anew.
inline QImage clientOnScreen(Form1& form) {
    QApplication::processEvents();
    return clientAreaOf(form, form.backingStore()->handle()->toImage());
}

// (At a fractional ratio the client area's corner may fall between two
// device pixels, and the picture is placed accordingly.)
inline QImage clientRepainted(Form1& form) {
    const qreal ratio = form.centralWidget()->devicePixelRatioF();
    QImage window(form.size() * ratio, QImage::Format_RGB32);
    window.setDevicePixelRatio(ratio);
    form.render(&window);
    return clientAreaOf(form, window);
}

} // namespace tarvok::test
