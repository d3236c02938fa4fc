#pragma once

#include "board/Grid.h"
#include "paint/Theme.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <span>
#include <vector>

namespace tarvok {

// The pixels of a face's square, its edges included.
inline QRect toQRect(grid::FaceSquare square) {
    return {QPoint(square.left, square.top), QPoint(square.right(), square.bottom())};
}

// The board as it is painted: the static board (lines and start marks) and
// over it the boxes of the drawing layer, kept as one opaque image so that
// a paint only copies it. It covers the board's part of the client area
// (grid::BoardAreaWidth x BoardAreaHeight); the rest of the client area
// is plain background.
class BoardPicture {
public:
    // A box covers the pixels from one corner to the other, both included;
    // its outermost penWidth pixels on every side are the outline, the rest
    // is filled. A box no wider than 2 x penWidth is outline only.
    struct Box {
        QRect rect;
        int penWidth;
        QColor outline;
        QColor fill;
    };
    static Box box(QPoint corner1, QPoint corner2, int penWidth, QColor outline, QColor fill) {
        return {QRect(corner1, corner2).normalized(), penWidth, outline, fill};
    }

    // The part of the client area that the picture covers.
    static constexpr QRect Area{0, 0, grid::BoardAreaWidth, grid::BoardAreaHeight};

    // Takes every box off the board; returns the area that changed.
    QRect clear(const Theme& theme, qreal ratio);
    // Draws the boxes in order, each over what is there; returns the area
    // that changed.
    QRect draw(std::span<const Box> boxes, const Theme& theme, qreal ratio);

    // The image at the device pixel ratio given, in the theme's colours,
    // made anew from the board and the boxes when it has another ratio or
    // other colours: a window that turns active or inactive shows its window
    // text in another colour on some styles (Adwaita's).
    const QImage& image(const Theme& theme, qreal ratio);
    // Forgets the image, to be made anew at its next use: after a change
    // of the colours.
    void forget() { m_image = QImage(); }

private:
    // The boxes drawn since the last clear: the source of the dice in
    // m_image, kept to make it anew at another ratio or in other colours.
    std::vector<Box> m_boxes;
    QImage m_image;
    // The colours m_image has of those the palette gives: its ground and its
    // lines (the black mark's border with them).
    QBrush m_ground;
    QColor m_lines;
};

} // namespace tarvok
