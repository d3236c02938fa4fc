#include "ui/BoardSurface.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace tarvok {

namespace {

const QRect BoardArea(0, 0, geometry::BoardAreaWidth, geometry::BoardAreaHeight);

// The pixel that holds the point, also at fractional scale factors.
QPoint pixelAt(QPointF pos) {
    return {int(std::floor(pos.x())), int(std::floor(pos.y()))};
}

// fillRect covers exact pixels; a pen would straddle the box's edge.
void paintBox(QPainter& painter, const BoardSurface::Box& box) {
    painter.fillRect(box.rect, box.outline);
    const QRect inside =
        box.rect.adjusted(box.penWidth, box.penWidth, -box.penWidth, -box.penWidth);
    if (inside.isValid()) {
        painter.fillRect(inside, box.fill);
    }
}

QRect boundsOf(std::span<const BoardSurface::Box> boxes) {
    QRect bounds;
    for (const BoardSurface::Box& box : boxes) {
        bounds |= box.rect;
    }
    return bounds;
}

} // namespace

BoardSurface::BoardSurface(QWidget* parent) : QWidget(parent) {
    // paintEvent covers every pixel it is asked for.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    rebuild();
}

QSize BoardSurface::sizeHint() const {
    return {geometry::ClientWidth, geometry::ClientHeight};
}

void BoardSurface::clearLayer() {
    const QRect old = boundsOf(m_boxes);
    m_boxes.clear();
    if (old.isEmpty()) {
        return;
    }
    // The whole board, not clipped to the old dice: a clip moves the
    // rasterizer's start on a long thick line, and with it an edge pixel.
    QPainter painter(&m_picture);
    paintBoard(painter);
    update(old);
}

void BoardSurface::drawBoxes(std::span<const Box> boxes) {
    m_boxes.insert(m_boxes.end(), boxes.begin(), boxes.end());
    QPainter painter(&m_picture);
    for (const Box& box : boxes) {
        paintBox(painter, box);
    }
    update(boundsOf(boxes));
}

void BoardSurface::rebuild() {
    const qreal ratio = devicePixelRatioF();
    m_picture =
        QImage(QSize(std::ceil(BoardArea.width() * ratio), std::ceil(BoardArea.height() * ratio)),
               QImage::Format_RGB32);
    m_picture.setDevicePixelRatio(ratio);
    QPainter painter(&m_picture);
    paintBoard(painter);
    for (const Box& box : m_boxes) {
        paintBox(painter, box);
    }
    update();
}

bool BoardSurface::event(QEvent* event) {
    // Qt 6.4 tells a widget of its first or a new screen, and so of a new
    // pixel ratio, only through this internal event.
    bool newRatio = event->type() == QEvent::ScreenChangeInternal;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    newRatio = newRatio || event->type() == QEvent::DevicePixelRatioChange;
#endif
    if (newRatio && devicePixelRatioF() != m_picture.devicePixelRatio()) {
        rebuild();
    }
    return QWidget::event(event);
}

void BoardSurface::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        rebuild();
    }
    QWidget::changeEvent(event);
}

void BoardSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_picture);
    for (const QRect& rect : event->region() - BoardArea) {
        painter.fillRect(rect, palette().window());
    }
}

void BoardSurface::paintBoard(QPainter& painter) const {
    painter.fillRect(BoardArea, palette().window());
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
