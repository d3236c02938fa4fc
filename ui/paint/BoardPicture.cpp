#include "paint/BoardPicture.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <functional>

namespace tarvok {

namespace {

// fillRect covers exact pixels; a pen would straddle the box's edge.
void paintBox(QPainter& painter, const BoardPicture::Box& box) {
    painter.fillRect(box.rect, box.outline);
    const QRect inside =
        box.rect.adjusted(box.penWidth, box.penWidth, -box.penWidth, -box.penWidth);
    if (inside.isValid()) {
        painter.fillRect(inside, box.fill);
    }
}

QRect boundsOf(std::span<const BoardPicture::Box> boxes) {
    QRect bounds;
    for (const BoardPicture::Box& box : boxes) {
        bounds |= box.rect;
    }
    return bounds;
}

// The areas the boxes cover, one rectangle for each run of boxes that
// touch one another: the faces and pips of a die make one.
std::vector<QRect> areasOf(std::span<const BoardPicture::Box> boxes) {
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
bool mayTouch(const grid::Line& line, const QRect& area) {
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

void paintLines(QPainter& painter, const Theme& theme,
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

void paintMarks(QPainter& painter, const Theme& theme) {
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

} // namespace

const QImage& BoardPicture::image(const Theme& theme, qreal ratio) {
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
    paintLines(painter, theme, [](const grid::Line&) { return true; });
    paintMarks(painter, theme);
    for (const Box& box : m_boxes) {
        paintBox(painter, box);
    }
    return m_image;
}

QRect BoardPicture::clear(const Theme& theme, qreal ratio) {
    const std::vector<QRect> areas = areasOf(m_boxes);
    const QRect changed = boundsOf(m_boxes);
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
    paintLines(painter, theme, [&areas](const grid::Line& line) {
        return std::any_of(areas.begin(), areas.end(),
                           [&line](const QRect& area) { return mayTouch(line, area); });
    });
    paintMarks(painter, theme);
    return changed;
}

QRect BoardPicture::draw(std::span<const Box> boxes, const Theme& theme, qreal ratio) {
    image(theme, ratio);
    m_boxes.insert(m_boxes.end(), boxes.begin(), boxes.end());
    QPainter painter(&m_image);
    for (const Box& box : boxes) {
        paintBox(painter, box);
    }
    return boundsOf(boxes);
}

} // namespace tarvok
