#include "ui/BoardSurface.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace tarvok {

namespace {

// The pixel that holds the point, also at fractional scale factors.
QPoint pixelAt(QPointF pos) {
    return {int(std::floor(pos.x())), int(std::floor(pos.y()))};
}

} // namespace

BoardSurface::BoardSurface(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
}

QSize BoardSurface::sizeHint() const {
    return {geometry::ClientWidth, geometry::ClientHeight};
}

void BoardSurface::clearLayer() {
    m_boxes.clear();
    m_paintedBoxes = 0;
    m_layerCleared = true;
}

void BoardSurface::drawBox(QPoint corner1, QPoint corner2, int penWidth, QColor outline,
                           QColor fill) {
    // Recorded now, painted onto the layer by the next paint, all with one
    // painter: a full board is some three hundred boxes.
    m_boxes.push_back({QRect(corner1, corner2).normalized(), penWidth, outline, fill});
}

void BoardSurface::updateLayer() {
    const qreal ratio = devicePixelRatioF();
    if (m_layer.isNull() || m_layer.devicePixelRatio() != ratio) {
        // The dice never reach beyond the client area's first size, so the
        // layer keeps that size whatever the window's.
        const QSize pixels(std::ceil(geometry::ClientWidth * ratio),
                           std::ceil(geometry::ClientHeight * ratio));
        m_layer = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_layer.setDevicePixelRatio(ratio);
        m_layerCleared = true;
    }
    if (m_layerCleared) {
        m_layer.fill(Qt::transparent);
        m_paintedBoxes = 0;
        m_layerCleared = false;
    }
    if (m_paintedBoxes == m_boxes.size()) {
        return;
    }
    // fillRect covers exact pixels; a pen would straddle the box's edge.
    QPainter painter(&m_layer);
    for (; m_paintedBoxes < m_boxes.size(); ++m_paintedBoxes) {
        const Box& box = m_boxes[m_paintedBoxes];
        painter.fillRect(box.rect, box.outline);
        const QRect inside =
            box.rect.adjusted(box.penWidth, box.penWidth, -box.penWidth, -box.penWidth);
        if (inside.isValid()) {
            painter.fillRect(inside, box.fill);
        }
    }
}

void BoardSurface::paintEvent(QPaintEvent*) {
    updateLayer();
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
                                  : toQColor(geometry::BlackRgb);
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
    emit doubleClicked(pixelAt(event->position()));
}

void BoardSurface::mouseMoveEvent(QMouseEvent* event) {
    emit pointerMoved(pixelAt(event->position()));
    QWidget::mouseMoveEvent(event);
}

} // namespace tarvok
