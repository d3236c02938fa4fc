#include "ui/BoardSurface.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace tarvok {

BoardSurface::BoardSurface(QWidget* parent) : QWidget(parent) {}

QSize BoardSurface::sizeHint() const {
    return {geometry::ClientWidth, geometry::ClientHeight};
}

void BoardSurface::clearLayer() {
    m_boxes.clear();
    if (!m_layer.isNull()) {
        m_layer.fill(Qt::transparent);
    }
}

void BoardSurface::drawBox(QPoint corner1, QPoint corner2, int penWidth, QColor outline,
                           QColor fill) {
    m_boxes.push_back({QRect(corner1, corner2).normalized(), penWidth, outline, fill});
    if (m_layer.isNull() || m_layer.devicePixelRatio() != devicePixelRatioF()) {
        ensureLayer(); // draws every box, this one included
    } else {
        paintBox(m_boxes.back());
    }
}

void BoardSurface::ensureLayer() {
    const qreal ratio = devicePixelRatioF();
    if (!m_layer.isNull() && m_layer.devicePixelRatio() == ratio) {
        return;
    }
    // The dice never reach beyond the client area's first size, so the layer
    // keeps that size whatever the window's.
    const QSize pixels(std::ceil(geometry::ClientWidth * ratio),
                       std::ceil(geometry::ClientHeight * ratio));
    m_layer = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    m_layer.setDevicePixelRatio(ratio);
    m_layer.fill(Qt::transparent);
    for (const Box& box : m_boxes) {
        paintBox(box);
    }
}

void BoardSurface::paintBox(const Box& box) {
    // fillRect covers exact pixels; a pen would straddle the box's edge.
    QPainter painter(&m_layer);
    painter.fillRect(box.rect, box.outline);
    const QRect inside =
        box.rect.adjusted(box.penWidth, box.penWidth, -box.penWidth, -box.penWidth);
    if (inside.isValid()) {
        painter.fillRect(inside, box.fill);
    }
}

void BoardSurface::paintEvent(QPaintEvent*) {
    ensureLayer();
    QPainter painter(this);
    paintBoard(painter);
    painter.drawImage(QPoint(0, 0), m_layer);
}

void BoardSurface::paintBoard(QPainter& painter) const {
    const QColor windowText = palette().color(QPalette::WindowText);
    for (const geometry::Line& line : geometry::Lines) {
        // Square caps close the corners where the borders meet.
        painter.setPen(QPen(windowText, line.width, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(line.x1, line.y1, line.x2, line.y2);
    }
    for (const geometry::StartMark& mark : {geometry::Shape1, geometry::Shape2}) {
        const QRect outer(mark.left, mark.top, mark.size, mark.size);
        const QColor border = mark.border == geometry::BorderColour::WindowText
                                  ? windowText
                                  : toQColor(geometry::Black);
        painter.fillRect(outer, border);
        painter.fillRect(outer.adjusted(mark.borderWidth, mark.borderWidth, -mark.borderWidth,
                                        -mark.borderWidth),
                         toQColor(mark.fill));
    }
}

void BoardSurface::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    // The pixel that holds the point, also at fractional scale factors.
    const QPointF pos = event->position();
    emit doubleClicked(QPoint(int(std::floor(pos.x())), int(std::floor(pos.y()))));
}

} // namespace tarvok
