#include "ui/BoardSurface.h"

#include <QBrush>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <functional>

namespace tarvok {

namespace {

const QRect BoardArea(0, 0, geometry::BoardAreaWidth, geometry::BoardAreaHeight);

// The mark of the focused face: a ring just outside its square, solid when
// Space would move the die, broken when it would be refused. The ring of the
// top face lies on the side faces, and one on G1 on the white start mark, so
// its colours are fixed: each band has at least 3:1 against every colour it
// can border, the other band's included. The dark band, 3.4:1 against both
// black and light grey, is about as far from both as a colour can be; the
// light band borders only the face's black outline and the dark band.
using geometry::FocusRingWidth;
const QColor RingDark(0, 96, 192);
const QColor RingLight(255, 255, 255);
// 27 pixels a side hold five dashes, one at each end.
constexpr int RingDash = 3;

QRect focusRing(const FocusedFace& face) {
    const int w = FocusRingWidth;
    return toQRect(geometry::faceSquare(face.node, face.face, geometry::DiePenWidth))
        .adjusted(-w, -w, w, w);
}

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

// At a fractional pixel ratio the client area may begin between two device
// pixels of the window, and a ring painted straight onto it could round
// otherwise than the faces in the picture did, leaving a sliver between the
// two. There it is painted on a patch of the picture, put on the screen as
// the picture is.
void paintRing(QPainter& painter, const QImage& picture, const QRect& ring, bool moves) {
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

// The areas the boxes cover, one rectangle for each run of boxes that
// touch one another: the faces and pips of a die make one.
std::vector<QRect> areasOf(std::span<const BoardSurface::Box> boxes) {
    std::vector<QRect> areas;
    for (const BoardSurface::Box& box : boxes) {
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
bool mayTouch(const geometry::Line& line, const QRect& area) {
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

void paintLines(QPainter& painter, const QPalette& palette,
                const std::function<bool(const geometry::Line&)>& which) {
    // Square caps close the corners where the borders meet.
    QPen pen(palette.color(QPalette::WindowText), 0, Qt::SolidLine, Qt::SquareCap);
    for (const geometry::Line& line : geometry::Lines) {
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

void paintMarks(QPainter& painter, const QPalette& palette) {
    for (const geometry::StartMark& mark : {geometry::Shape1, geometry::Shape2}) {
        const QRect outer(mark.left, mark.top, mark.size, mark.size);
        const QColor border = mark.border == geometry::BorderColour::WindowText
                                  ? palette.color(QPalette::WindowText)
                                  : toQColor(geometry::BlackRgb);
        painter.fillRect(outer, border);
        painter.fillRect(outer.adjusted(mark.borderWidth, mark.borderWidth, -mark.borderWidth,
                                        -mark.borderWidth),
                         toQColor(mark.fill));
    }
}

// The bare board and the boxes over it, opaque.
QImage makePicture(qreal ratio, const QPalette& palette,
                   const std::vector<BoardSurface::Box>& boxes) {
    QImage picture(
        QSize(std::ceil(BoardArea.width() * ratio), std::ceil(BoardArea.height() * ratio)),
        QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    QPainter painter(&picture);
    painter.fillRect(BoardArea, palette.window());
    paintLines(painter, palette, [](const geometry::Line&) { return true; });
    paintMarks(painter, palette);
    for (const BoardSurface::Box& box : boxes) {
        paintBox(painter, box);
    }
    return picture;
}

} // namespace

BoardSurface::BoardSurface(QWidget* parent) : QWidget(parent) {
    // paintEvent covers every pixel it is asked for.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

QSize BoardSurface::sizeHint() const {
    return {geometry::ClientWidth, geometry::ClientHeight};
}

void BoardSurface::clearLayer() {
    const std::vector<QRect> areas = areasOf(m_boxes);
    const QRect changed = boundsOf(m_boxes);
    m_boxes.clear();
    if (areas.empty()) {
        return;
    }
    // The ground under the old boxes, and over it every line that comes
    // near them and the marks, whole. Drawn unclipped, a line lays the very
    // pixels it laid before; a clip would cut the line where the rasterizer
    // starts from, and could move an edge pixel.
    QPainter painter(&picture());
    for (const QRect& area : areas) {
        painter.fillRect(area, palette().window());
    }
    paintLines(painter, palette(), [&areas](const geometry::Line& line) {
        return std::any_of(areas.begin(), areas.end(),
                           [&line](const QRect& area) { return mayTouch(line, area); });
    });
    paintMarks(painter, palette());
    update(changed);
}

void BoardSurface::drawBoxes(std::span<const Box> boxes) {
    m_boxes.insert(m_boxes.end(), boxes.begin(), boxes.end());
    QPainter painter(&picture());
    for (const Box& box : boxes) {
        paintBox(painter, box);
    }
    update(boundsOf(boxes));
}

void BoardSurface::rebuild() {
    m_picture = QImage();
    update();
}

QImage& BoardSurface::picture() {
    if (m_picture.isNull()) {
        m_picture = makePicture(devicePixelRatioF(), palette(), m_boxes);
    }
    return m_picture;
}

bool BoardSurface::event(QEvent* event) {
    // Qt 6.4 tells a widget of its first or a new screen, and so of a new
    // pixel ratio, only through this internal event.
    bool newRatio = event->type() == QEvent::ScreenChangeInternal;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    newRatio = newRatio || event->type() == QEvent::DevicePixelRatioChange;
#endif
    // A picture not made yet will be made at the new ratio anyway.
    if (newRatio && !m_picture.isNull() && devicePixelRatioF() != m_picture.devicePixelRatio()) {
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
    painter.drawImage(QPoint(0, 0), picture());
    for (const QRect& rect : event->region() - BoardArea) {
        painter.fillRect(rect, palette().window());
    }
    // Over the picture, not in it: the mark goes with the focus, and tells
    // what Space would do in the position shown, as the pointer does.
    if (const std::optional<FocusedFace> face = focusedFace()) {
        const bool moves =
            m_play &&
            m_play->position().whatFaceDoes(face->node, face->face).result == PlayResult::Moves;
        paintRing(painter, picture(), focusRing(*face), moves);
    }
}

// The keyboard on the board.

void BoardSurface::enterFrom(QWidget* from) {
    m_from = from;
    if (m_play) {
        m_focus.enter(m_play->position());
    }
    // Taking the focus marks the face and tells of it.
    setFocus(Qt::OtherFocusReason);
}

void BoardSurface::leave() {
    if (m_from) {
        m_from->setFocus(Qt::OtherFocusReason);
    } else {
        focusNextChild();
    }
}

std::optional<FocusedFace> BoardSurface::focusedFace() const {
    return hasFocus() ? m_focus.face() : std::nullopt;
}

QRect BoardSurface::focusArea() const {
    const std::optional<FocusedFace> face = m_focus.face();
    return face ? focusRing(*face) : QRect();
}

void BoardSurface::placeFocus(const std::function<void()>& move) {
    const QRect before = focusArea();
    move();
    // The mark shows only with the focus; a redraw without it repaints no
    // more than the dice.
    if (hasFocus()) {
        update(before | focusArea());
    }
}

void BoardSurface::moveFocus(const std::function<void()>& move) {
    placeFocus(move);
    if (hasFocus()) {
        emit faceFocused();
    }
}

void BoardSurface::tellRedrawn(const MoveRecord* move) {
    // The face is told of once the tree shows the new position.
    if (m_play && m_focus.entered()) {
        placeFocus([&] { m_focus.follow(m_play->position(), move); });
    }
    emit redrawn();
    if (hasFocus()) {
        emit faceFocused();
    }
}

void BoardSurface::keyPressEvent(QKeyEvent* event) {
    // The buttons stand on the board: keys they leave alone come here too.
    if (!m_play || !hasFocus()) {
        QWidget::keyPressEvent(event);
        return;
    }
    const GameState& position = m_play->position();
    switch (event->key()) {
    case Qt::Key_Left:
        moveFocus([&] { m_focus.nextDie(position, -1); });
        break;
    case Qt::Key_Right:
        moveFocus([&] { m_focus.nextDie(position, +1); });
        break;
    case Qt::Key_Up:
        moveFocus([&] { m_focus.nextFace(-1); });
        break;
    case Qt::Key_Down:
        moveFocus([&] { m_focus.nextFace(+1); });
        break;
    case Qt::Key_Home:
        moveFocus([&] { m_focus.firstDie(position); });
        break;
    case Qt::Key_End:
        moveFocus([&] { m_focus.lastDie(position); });
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Held down, a key would play move after move.
        if (const std::optional<FocusedFace> face = m_focus.face();
            face && !event->isAutoRepeat()) {
            m_play->playFace(face->node, face->face);
        }
        break;
    case Qt::Key_Escape:
    case Qt::Key_F6:
        leave();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void BoardSurface::focusInEvent(QFocusEvent* event) {
    update(focusArea());
    QWidget::focusInEvent(event);
    // After the toolkit's own news of the board's focus, so that a screen
    // reader ends on the face.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus()) {
                emit faceFocused();
            }
        },
        Qt::QueuedConnection);
}

void BoardSurface::focusOutEvent(QFocusEvent* event) {
    update(focusArea());
    QWidget::focusOutEvent(event);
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

#include "moc_BoardSurface.cpp"
