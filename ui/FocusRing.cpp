#include "ui/FocusRing.h"

#include "ui/BoardGeometry.h"
#include "ui/BoardPicture.h"

#include <QBrush>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace tarvok {

namespace {

// The ring of the top face lies on the side faces, and one on G1 on the
// white start mark, so its colours are fixed: each band has at least 3:1
// against every colour it can border, the other band's included. The dark
// band, 3.4:1 against both black and light grey, is about as far from both
// as a colour can be; the light band borders only the face's black outline
// and the dark band.
using geometry::FocusRingWidth;
const QColor RingDark(0, 96, 192);
const QColor RingLight(255, 255, 255);
// 27 pixels a side hold five dashes, one at each end.
constexpr int RingDash = 3;

// Dashes as long as the gaps, from every corner: a tile of one dash with
// gaps right of and below it, laid from the ring's corner.
QBrush ringDashes() {
    QImage tile(2 * RingDash, 2 * RingDash, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    for (int y = 0; y < RingDash; ++y) {
        for (int x = 0; x < RingDash; ++x) {
            tile.setPixelColor(x, y, RingDark);
        }
    }
    return QBrush(tile);
}

// Solid, a dark band around a light one, or broken, dark dashes only. Each
// is filled over the face as well, which is then put back from the picture:
// a fill costs more than the few pixels of a band or a dash.
void paintRingOver(QPainter& painter, const QImage& picture, const QRect& ring, bool moves) {
    static const QBrush dashes = ringDashes();
    if (moves) {
        painter.fillRect(ring, RingDark);
        painter.fillRect(ring.adjusted(1, 1, -1, -1), RingLight);
    } else {
        painter.setBrushOrigin(ring.topLeft());
        painter.fillRect(ring, dashes);
    }
    const int w = FocusRingWidth;
    const QRect square = ring.adjusted(w, w, -w, -w);
    const qreal ratio = picture.devicePixelRatio();
    painter.drawImage(QRectF(square), picture,
                      QRectF(QPointF(square.topLeft()) * ratio, QSizeF(square.size()) * ratio));
}

} // namespace

QRect focusRingArea(const FocusedFace& face) {
    const int w = FocusRingWidth;
    return toQRect(geometry::faceSquare(face.node, face.face, geometry::DiePenWidth))
        .adjusted(-w, -w, w, w);
}

// At a fractional pixel ratio the client area may begin between two device
// pixels of the window, and a ring painted straight onto it could round
// otherwise than the faces in the picture did, leaving a sliver between the
// two. There it is painted on a patch of the picture, put on the screen as
// the picture is.
void paintFocusRing(QPainter& painter, const QImage& picture, const FocusedFace& face, bool moves) {
    const QRect ring = focusRingArea(face);
    const qreal ratio = picture.devicePixelRatio();
    if (ratio == std::floor(ratio)) {
        paintRingOver(painter, picture, ring, moves);
        return;
    }
    const QRect device =
        QRectF(QPointF(ring.topLeft()) * ratio, QSizeF(ring.size()) * ratio).toAlignedRect() &
        picture.rect();
    QImage patch = picture.copy(device);
    patch.setDevicePixelRatio(ratio);
    QPainter onPatch(&patch);
    onPatch.translate(-QPointF(device.topLeft()) / ratio);
    paintRingOver(onPatch, picture, ring, moves);
    onPatch.end();
    painter.drawImage(QPointF(device.topLeft()) / ratio, patch);
}

} // namespace tarvok
