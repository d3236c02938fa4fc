#include "ui/BoardSurface.h"

#include "ui/BoardGeometry.h"
#include "ui/FocusRing.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>
#include <utility>

namespace tarvok {

namespace {

// The pixel that holds the point, also at fractional scale factors.
QPoint pixelAt(QPointF pos) {
    return {int(std::floor(pos.x())), int(std::floor(pos.y()))};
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

const QImage& BoardSurface::picture() {
    return m_picture.image(palette(), devicePixelRatioF());
}

void BoardSurface::clearLayer() {
    update(m_picture.clear(palette(), devicePixelRatioF()));
}

void BoardSurface::drawBoxes(std::span<const BoardPicture::Box> boxes) {
    update(m_picture.draw(boxes, palette(), devicePixelRatioF()));
}

bool BoardSurface::event(QEvent* event) {
    // Qt 6.4 tells a widget of its first or a new screen, and so of a new
    // pixel ratio, only through this internal event.
    bool newRatio = event->type() == QEvent::ScreenChangeInternal;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    newRatio = newRatio || event->type() == QEvent::DevicePixelRatioChange;
#endif
    // The picture is made anew at the new ratio when it is next painted.
    if (newRatio) {
        update();
    }
    return QWidget::event(event);
}

void BoardSurface::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        m_picture.forget();
        update();
    }
    QWidget::changeEvent(event);
}

void BoardSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture());
    for (const QRect& rect : event->region() - BoardPicture::Area) {
        painter.fillRect(rect, palette().window());
    }
    // Over the picture, not in it: the mark goes with the focus, and tells
    // what Space would do in the position shown, as the pointer does.
    if (const std::optional<FocusedFace> face = focusedFace()) {
        const bool moves =
            m_play &&
            m_play->position().whatFaceDoes(face->node, face->face).result == PlayResult::Moves;
        paintFocusRing(painter, picture(), *face, moves);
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
    // A key took the focus there, so the control shows its focus frame, as
    // after Tab; styles draw it only after a change of focus by keyboard,
    // and a click on the control before would have hidden it.
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    if (m_from) {
        m_from->setFocus(Qt::ShortcutFocusReason);
    } else {
        focusNextChild();
    }
}

std::optional<FocusedFace> BoardSurface::focusedFace() const {
    return hasFocus() ? m_focus.face() : std::nullopt;
}

QRect BoardSurface::ringArea() const {
    const std::optional<FocusedFace> face = m_focus.face();
    return face ? focusRingArea(*face) : QRect();
}

void BoardSurface::placeFocus(const std::function<void()>& move) {
    const QRect before = ringArea();
    move();
    // The mark shows only with the focus; a redraw without it repaints no
    // more than the dice.
    if (hasFocus()) {
        update(before | ringArea());
    }
}

void BoardSurface::moveFocus(const std::function<void()>& move) {
    placeFocus(move);
    if (hasFocus()) {
        emit faceFocused();
    }
}

bool BoardSurface::keyboardLandsOnFace() const {
    if (!m_play || !m_focus.entered()) {
        return false;
    }
    const GameState& position = m_play->position();
    // While a box is open, the window keeps the board as the widget its
    // focus goes back to.
    return window()->focusWidget() == this && position.WhiteCount + position.BlackCount > 0;
}

QString BoardSurface::resultOn(const FocusedFace& face) const {
    return m_resultOn == face ? m_result : QString();
}

void BoardSurface::tellGameChanged(const MoveRecord* move, const QString& result) {
    // The face is told of once the tree shows the new position.
    if (m_play && m_focus.entered()) {
        placeFocus([&] { m_focus.follow(m_play->position(), move); });
    }
    m_result = result;
    m_resultOn = result.isEmpty() ? std::nullopt : m_focus.face();
    emit gameChanged();
    if (hasFocus()) {
        emit faceFocused();
    }
}

void BoardSurface::showNote(const QString& text) {
    // Below the die's cross, which it would otherwise hide.
    const std::optional<FocusedFace> face = focusedFace();
    const QPoint at = face ? QPoint(focusRingArea({face->node, Face::West}).left(),
                                    focusRingArea({face->node, Face::South}).bottom() + 2)
                           : QPoint(geometry::NodeX, geometry::NodeY);
    QToolTip::showText(mapToGlobal(at), text, this);
    m_noteShown = true;
}

void BoardSurface::keyPressEvent(QKeyEvent* event) {
    // A tool tip stays through keys on this desktop; the note goes with the
    // next one.
    if (std::exchange(m_noteShown, false)) {
        QToolTip::hideText();
    }
    // Read with the face it was carried by; from now on the face reads as
    // itself, also when the keyboard comes back to it.
    m_result.clear();
    m_resultOn.reset();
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
    case Qt::Key_S: // "Stand": taken by neither the toolkit nor a screen reader
    case Qt::Key_L: // "letzter Zug": the same
        if (event->modifiers() != Qt::NoModifier) {
            QWidget::keyPressEvent(event);
            return;
        }
        if (event->key() == Qt::Key_S) {
            emit stateAsked();
        } else {
            emit resultAsked();
        }
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void BoardSurface::focusInEvent(QFocusEvent* event) {
    update(ringArea());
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
    update(ringArea());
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
