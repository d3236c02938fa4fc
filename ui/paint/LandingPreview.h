#pragma once

#include "board/Grid.h"
#include "game/Die.h"
#include "paint/BoardPicture.h"
#include "paint/Overlay.h"
#include "paint/Theme.h"

#include <QImage>
#include <QPainter>
#include <QRect>

namespace tarvok {

// Where a move would take a die, shown before it is made: a ghost of the
// die's cross on its target node, with the faces it would show there, in
// the preview's colours. Painted over the picture, as the ring is.

// The pixels the ghost of the landed die covers: its cross on its node.
inline QRect landingPreviewArea(const Die& landed) {
    QRect cross;
    for (const Face face : StorageOrder) {
        cross |= toQRect(grid::faceSquare(landed.Pos, face, grid::DiePenWidth));
    }
    return cross;
}

// Paints the ghost over picture, the board as a paint copies it; face by
// face in storage order, as a die is drawn, so that the top keeps the edges
// it shares with the side faces.
inline void paintLandingPreview(QPainter& painter, const QImage& picture, const Die& landed,
                                const Theme& theme) {
    paintOverPicture(painter, picture, landingPreviewArea(landed), [&](QPainter& over) {
        for (const Face face : StorageOrder) {
            const grid::FaceSquare square = grid::faceSquare(landed.Pos, face, grid::DiePenWidth);
            const FaceBoxes boxes =
                faceBoxes(landed.Faces[face], QPoint(square.left, square.top), grid::DiePenWidth,
                          theme.previewOutline, theme.previewFill, theme.previewPips);
            BoardPicture::paint(over, boxes.all());
        }
    });
}

} // namespace tarvok
