#pragma once

#include "board/Grid.h"
#include "paint/Theme.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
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

    // Paints the boxes in order, each over what is there.
    static void paint(QPainter& painter, std::span<const Box> boxes);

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

namespace detail {

// fillRect covers exact pixels; a pen would straddle the box's edge.
inline void paintBox(QPainter& painter, const BoardPicture::Box& box) {
    painter.fillRect(box.rect, box.outline);
    const QRect inside =
        box.rect.adjusted(box.penWidth, box.penWidth, -box.penWidth, -box.penWidth);
    if (inside.isValid()) {
        painter.fillRect(inside, box.fill);
    }
}

inline QRect boundsOf(std::span<const BoardPicture::Box> boxes) {
    QRect bounds;
    for (const BoardPicture::Box& box : boxes) {
        bounds |= box.rect;
    }
    return bounds;
}

// The areas the boxes cover, one rectangle for each run of boxes that
// touch one another: the faces and pips of a die make one.
inline std::vector<QRect> areasOf(std::span<const BoardPicture::Box> boxes) {
    std::vector<QRect> areas;
    for (const BoardPicture::Box& box : boxes) {
        if (!areas.empty() && areas.back().intersects(box.rect)) {
            areas.back() |= box.rect;
        } else {
            areas.push_back(box.rect);
        }
    }
    return areas;
}

// Whether any pixel of the line can fall into the area: the segment is
// tested against the area grown by the line's reach beside and beyond it
// (Liang-Barsky). Half its width, or its square cap, and half a pixel of
// rounding make at most one width.
inline bool mayTouch(const grid::Line& line, const QRect& area) {
    const int reach = line.width;
    const double dx = line.x2 - line.x1;
    const double dy = line.y2 - line.y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {
        double(line.x1 - (area.left() - reach)), double(area.right() + reach - line.x1),
        double(line.y1 - (area.top() - reach)), double(area.bottom() + reach - line.y1)};
    double enter = 0;
    double leave = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) {
                return false;
            }
        } else if (p[i] < 0) {
            enter = std::max(enter, q[i] / p[i]);
        } else {
            leave = std::min(leave, q[i] / p[i]);
        }
    }
    return enter <= leave;
}

inline void paintLines(QPainter& painter, const Theme& theme,
                       const std::function<bool(const grid::Line&)>& which) {
    // Square caps close the corners where the borders meet.
    QPen pen(theme.lines, 0, Qt::SolidLine, Qt::SquareCap);
    for (const grid::Line& line : grid::Lines) {
        if (!which(line)) {
            continue;
        }
        if (pen.width() != line.width) {
            pen.setWidth(line.width);
            painter.setPen(pen);
        }
        painter.drawLine(line.x1, line.y1, line.x2, line.y2);
    }
}

inline void paintMarks(QPainter& painter, const Theme& theme) {
    struct Colours {
        const grid::StartMark& mark;
        QColor fill;
        QColor border;
    };
    for (const Colours& c : {Colours{grid::Shape1, theme.blackMarkFill, theme.blackMarkBorder},
                             Colours{grid::Shape2, theme.whiteMarkFill, theme.whiteMarkBorder}}) {
        const grid::StartMark& mark = c.mark;
        const QRect outer(mark.left, mark.top, mark.size, mark.size);
        painter.fillRect(outer, c.border);
        painter.fillRect(outer.adjusted(mark.borderWidth, mark.borderWidth, -mark.borderWidth,
                                        -mark.borderWidth),
                         c.fill);
    }
}

} // namespace detail

inline const QImage& BoardPicture::image(const Theme& theme, qreal ratio) {
    if (!m_image.isNull() && m_image.devicePixelRatio() == ratio && m_ground == theme.ground &&
        m_lines == theme.lines) {
        return m_image;
    }
    m_ground = theme.ground;
    m_lines = theme.lines;
    m_image = QImage(QSize(std::ceil(Area.width() * ratio), std::ceil(Area.height() * ratio)),
                     QImage::Format_RGB32);
    m_image.setDevicePixelRatio(ratio);
    QPainter painter(&m_image);
    painter.fillRect(Area, theme.ground);
    detail::paintLines(painter, theme, [](const grid::Line&) { return true; });
    detail::paintMarks(painter, theme);
    paint(painter, m_boxes);
    return m_image;
}

inline QRect BoardPicture::clear(const Theme& theme, qreal ratio) {
    const std::vector<QRect> areas = detail::areasOf(m_boxes);
    const QRect changed = detail::boundsOf(m_boxes);
    m_boxes.clear();
    if (areas.empty()) {
        return {};
    }
    // The ground under the old boxes, and over it every line that comes
    // near them and the marks, whole. Drawn unclipped, a line lays the very
    // pixels it laid before; a clip would cut the line where the rasterizer
    // starts from, and could move an edge pixel.
    image(theme, ratio);
    QPainter painter(&m_image);
    for (const QRect& area : areas) {
        painter.fillRect(area, theme.ground);
    }
    detail::paintLines(painter, theme, [&areas](const grid::Line& line) {
        return std::any_of(areas.begin(), areas.end(),
                           [&line](const QRect& area) { return detail::mayTouch(line, area); });
    });
    detail::paintMarks(painter, theme);
    return changed;
}

inline QRect BoardPicture::draw(std::span<const Box> boxes, const Theme& theme, qreal ratio) {
    image(theme, ratio);
    m_boxes.insert(m_boxes.end(), boxes.begin(), boxes.end());
    QPainter painter(&m_image);
    paint(painter, boxes);
    return detail::boundsOf(boxes);
}

inline void BoardPicture::paint(QPainter& painter, std::span<const Box> boxes) {
    for (const Box& box : boxes) {
        detail::paintBox(painter, box);
    }
}

// One face as a die shows it: its square and over it its pips, in drawing
// order, the square's top left corner at corner. A value outside 1..6 has
// no pips.
struct FaceBoxes {
    std::array<BoardPicture::Box, 7> boxes;
    std::size_t count = 0;
    std::span<const BoardPicture::Box> all() const { return {boxes.data(), count}; }
};

inline FaceBoxes faceBoxes(int value, QPoint corner, int penWidth, QColor outline, QColor fill,
                           QColor pips) {
    const int w = penWidth;
    FaceBoxes face;
    face.boxes[face.count++] = {toQRect(grid::FaceSquare::at(corner.x(), corner.y(), w)), w,
                                outline, fill};
    if (value >= 1 && value <= 6) {
        const grid::PipList& list = grid::PipTable[value];
        for (int i = 0; i < list.count; ++i) {
            const QPoint pip = corner + QPoint(list.pips[i].across * w, list.pips[i].down * w);
            face.boxes[face.count++] = BoardPicture::box(pip, pip + QPoint(w, w), w, pips, fill);
        }
    }
    return face;
}

} // namespace tarvok
