#pragma once

#include "board/BoardFocus.h"
#include "board/Grid.h"
#include "paint/BoardPicture.h"
#include "paint/Overlay.h"
#include "paint/Theme.h"

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QRect>

namespace tarvok {

// The mark of the face the keyboard is on: a ring just outside its square,
// solid where Space would move the die and broken where the move would be
// refused.

// The pixels the ring of the face covers, its square included.
inline QRect focusRingArea(const FocusedFace& face);

// Paints the ring over picture, the board as a paint copies it: solid
// when moves, else broken.
inline void paintFocusRing(QPainter& painter, const QImage& picture, const FocusedFace& face,
                           bool moves, const Theme& theme);

namespace detail {

using grid::FocusRingWidth;
// 27 pixels a side hold five dashes, one at each end.
inline constexpr int RingDash = 3;

// Dashes as long as the gaps, from every corner: a tile of one dash with
// gaps right of and below it, laid from the ring's corner.
inline QBrush ringDashes(const QColor& dark) {
    QImage tile(2 * RingDash, 2 * RingDash, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    for (int y = 0; y < RingDash; ++y) {
        for (int x = 0; x < RingDash; ++x) {
            tile.setPixelColor(x, y, dark);
        }
    }
    return QBrush(tile);
}

// Solid, a dark band around a light one, or broken, dark dashes only. Each
// is filled over the face as well, which is then put back from the picture:
// a fill costs more than the few pixels of a band or a dash.
inline void paintRingOver(QPainter& painter, const QImage& picture, const QRect& ring, bool moves,
                          const Theme& theme) {
    if (moves) {
        painter.fillRect(ring, theme.ringDark);
        painter.fillRect(ring.adjusted(1, 1, -1, -1), theme.ringLight);
    } else {
        painter.setBrushOrigin(ring.topLeft());
        painter.fillRect(ring, ringDashes(theme.ringDark));
    }
    const int w = FocusRingWidth;
    const QRect square = ring.adjusted(w, w, -w, -w);
    const qreal ratio = picture.devicePixelRatio();
    painter.drawImage(QRectF(square), picture,
                      QRectF(QPointF(square.topLeft()) * ratio, QSizeF(square.size()) * ratio));
}

} // namespace detail

inline QRect focusRingArea(const FocusedFace& face) {
    const int w = grid::FocusRingWidth;
    return toQRect(grid::faceSquare(face.node, face.face, grid::DiePenWidth))
        .adjusted(-w, -w, w, w);
}

inline void paintFocusRing(QPainter& painter, const QImage& picture, const FocusedFace& face,
                           bool moves, const Theme& theme) {
    const QRect ring = focusRingArea(face);
    paintOverPicture(painter, picture, ring, [&](QPainter& over) {
        detail::paintRingOver(over, picture, ring, moves, theme);
    });
}

} // namespace tarvok
