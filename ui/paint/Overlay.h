#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

#include <cmath>
#include <functional>

namespace tarvok {

// Whether paintOverPicture lays pixels of its own on every pixel of its
// area, a patch of the picture with the paint on it, so that the picture
// need not be painted there before: at a fractional pixel ratio.
inline bool coversItsArea(const QImage& picture) {
    const qreal ratio = picture.devicePixelRatio();
    return ratio != std::floor(ratio);
}

// Paints what lies over the board's picture, not in it (the ring, the
// landing preview), onto the client area as it shows the picture. area:
// the pixels that paint covers, in the client area's coordinates, which
// paint draws in.
//
// At a fractional pixel ratio the client area may begin between two device
// pixels of the window, and a mark painted straight onto it could round
// otherwise than the faces in the picture did, leaving a sliver between the
// two. There it is painted on a patch of the picture, put on the screen as
// the picture is.
inline void paintOverPicture(QPainter& painter, const QImage& picture, const QRect& area,
                             const std::function<void(QPainter&)>& paint) {
    if (!coversItsArea(picture)) {
        paint(painter);
        return;
    }
    const qreal ratio = picture.devicePixelRatio();
    const QRect device =
        QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toAlignedRect() &
        picture.rect();
    QImage patch = picture.copy(device);
    patch.setDevicePixelRatio(ratio);
    QPainter onPatch(&patch);
    onPatch.translate(-QPointF(device.topLeft()) / ratio);
    paint(onPatch);
    onPatch.end();
    // Under a clip of the paint's rectangles, which may lie far apart, the
    // patch would take the slow way over every line between them.
    painter.save();
    painter.setClipRect(area);
    painter.drawImage(QPointF(device.topLeft()) / ratio, patch);
    painter.restore();
}

} // namespace tarvok
