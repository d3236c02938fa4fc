#include "window/BoardSurface.h"

#include "board/Grid.h"
#include "paint/FocusRing.h"
#include "paint/LandingPreview.h"
#include "paint/Overlay.h"
#include "window/BoardKeys.h"
#include "window/GameSession.h"

#include <QApplication>
#include <QChildEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace tarvok {

namespace {

// The pixel that holds the point, also at fractional scale factors.
QPoint pixelAt(QPointF pos) {
    return {int(std::floor(pos.x())), int(std::floor(pos.y()))};
}

} // namespace

BoardSurface::BoardSurface(const GameSession& session, QWidget* parent)
    : QWidget(parent), m_session(session), m_theme(Theme::of(palette())) {
    // paintEvent covers every pixel it is asked for.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // In the tab chain after the buttons, but a click never gives the board
    // the focus: it would take it from the button the player pressed.
    setFocusPolicy(Qt::TabFocus);
    connect(&session, &GameSession::gameChanged, this, &BoardSurface::followGame);
    connect(&session, &GameSession::busyChanged, this, qOverload<>(&BoardSurface::updateCursor));
    // However the keyboard came onto the board, by F6 or by Tab, it goes
    // back to the control it came from.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now == this && old && old->window() == window()) {
            m_from = old;
        }
    });
}

QSize BoardSurface::sizeHint() const {
    return {grid::ClientWidth, grid::ClientHeight};
}

FaceHit BoardSurface::faceAt(QPoint pos) const {
    return faceHitAt(pos.x(), pos.y(), m_drawing.penWidth);
}

// The palette of the moment: an inactive window's may differ from an
// active one's, and no change of palette says so.
const Theme& BoardSurface::currentTheme() {
    m_theme = Theme::of(palette());
    return m_theme;
}

const QImage& BoardSurface::picture() {
    return m_picture.image(currentTheme(), devicePixelRatioF());
}

void BoardSurface::clearLayer() {
    update(m_picture.clear(currentTheme(), devicePixelRatioF()));
}

void BoardSurface::drawBoxes(std::span<const BoardPicture::Box> boxes) {
    update(m_picture.draw(boxes, currentTheme(), devicePixelRatioF()));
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
        m_theme = Theme::of(palette());
        m_picture.forget();
        update();
    }
    QWidget::changeEvent(event);
}

void BoardSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Rectangle by rectangle: a clip of rectangles far apart, as the ring's
    // and the ghost's are, would take the slow way over every line between
    // them.
    const QImage& image = picture();
    const std::optional<FocusedFace> face = focusedFace();
    QRegion fromPicture = event->region() & BoardPicture::Area;
    // Where the ring and the ghosts come on patches of the picture, the
    // picture itself would be painted twice.
    if (coversItsArea(image)) {
        if (face) {
            fromPicture -= focusRingArea(*face);
        }
        for (const Die& landed : m_previewed) {
            fromPicture -= landingPreviewArea(landed);
        }
    }
    for (const QRect& rect : fromPicture) {
        painter.setClipRect(rect);
        painter.drawImage(QPoint(0, 0), image);
    }
    painter.setClipping(false);
    for (const QRect& rect : event->region() - BoardPicture::Area) {
        painter.fillRect(rect, palette().window());
    }
    // Over the picture, not in it: the mark goes with the focus, and tells
    // what Space would do in the position shown, as the pointer does.
    if (face) {
        const bool moves =
            m_session.position().whatFaceDoes(face->node, face->face).result == PlayResult::Moves;
        paintFocusRing(painter, image, *face, moves, theme());
    }
    for (const Die& landed : m_previewed) {
        if (event->region().intersects(landingPreviewArea(landed))) {
            paintLandingPreview(painter, image, landed, theme());
        }
    }
}

void BoardSurface::updateCursor() {
    updateCursor(mapFromGlobal(QCursor::pos()));
}

void BoardSurface::updateCursor(QPoint pos) {
    const FaceHit hit = faceAt(pos);
    m_pointed = rect().contains(pos) && hit.face ? std::optional(FocusedFace{hit.node, *hit.face})
                                                 : std::nullopt;
    const Qt::CursorShape shape = landing(m_pointed) ? Qt::PointingHandCursor : Qt::ArrowCursor;
    // Pointer moves come often; only a change of shape reaches the platform.
    if (cursor().shape() != shape) {
        setCursor(shape);
    }
    updatePreview();
}

std::optional<Die> BoardSurface::landing(const std::optional<FocusedFace>& face) const {
    if (!face || m_session.isBusy()) {
        return std::nullopt;
    }
    const FacePlay play = m_session.position().whatFaceDoes(face->node, face->face);
    if (play.result != PlayResult::Moves) {
        return std::nullopt;
    }
    return play.landed;
}

void BoardSurface::updatePreview() {
    std::vector<Die> now;
    for (const std::optional<FocusedFace>& face : {focusedFace(), m_pointed}) {
        const std::optional<Die> landed = landing(face);
        if (landed && std::find(now.begin(), now.end(), *landed) == now.end()) {
            now.push_back(*landed);
        }
    }
    // A ghost that stays is not repainted.
    QRegion changed;
    const auto addGone = [&changed](const std::vector<Die>& from, const std::vector<Die>& to) {
        for (const Die& landed : from) {
            if (std::find(to.begin(), to.end(), landed) == to.end()) {
                changed += landingPreviewArea(landed);
            }
        }
    };
    addGone(m_previewed, now);
    addGone(now, m_previewed);
    m_previewed = std::move(now);
    if (!changed.isEmpty()) {
        update(changed);
    }
}

void BoardSurface::pointerGone() {
    m_pointed.reset();
    updatePreview();
}

// The keyboard on the board.

void BoardSurface::enterFrom(QWidget* from) {
    m_from = from;
    m_focus.enter(m_session.position());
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
        update(QRegion(before) + ringArea());
    }
    updatePreview();
}

void BoardSurface::moveFocus(const std::function<void()>& move) {
    placeFocus(move);
    if (hasFocus()) {
        emit faceFocused();
    }
}

void BoardSurface::followGame(const MoveRecord* move) {
    // What a face carried is of the game before.
    m_result.clear();
    m_resultOn.reset();
    // Once the keyboard has been on the board, it goes to a die of the side
    // to move. The accessible tree tells of the face once it shows the new
    // position.
    if (m_focus.hasEntered()) {
        placeFocus([&] { m_focus.follow(m_session.position(), move); });
    }
}

bool BoardSurface::keyboardLandsOnFace() const {
    // While a box is open, the window keeps the board as the widget its
    // focus goes back to.
    return m_focus.hasEntered() && m_focus.face() && window()->focusWidget() == this;
}

void BoardSurface::carryResult(const QString& result) {
    m_result = result;
    m_resultOn = m_focus.face();
}

QString BoardSurface::resultOn(const FocusedFace& face) const {
    return m_resultOn == face ? m_result : QString();
}

void BoardSurface::keyPressEvent(QKeyEvent* event) {
    // Read with the face it was carried by; from now on the face reads as
    // itself, also when the keyboard comes back to it.
    m_result.clear();
    m_resultOn.reset();
    // The buttons stand on the board: keys they leave alone come here too.
    const BoardKey* key = hasFocus() ? boardKeyFor(*event) : nullptr;
    if (!key) {
        QWidget::keyPressEvent(event);
        return;
    }
    const GameState& position = m_session.position();
    switch (key->action) {
    case BoardAction::PreviousDie:
        moveFocus([&] { m_focus.nextDie(position, -1); });
        break;
    case BoardAction::NextDie:
        moveFocus([&] { m_focus.nextDie(position, +1); });
        break;
    case BoardAction::FirstDie:
        moveFocus([&] { m_focus.firstDie(position); });
        break;
    case BoardAction::LastDie:
        moveFocus([&] { m_focus.lastDie(position); });
        break;
    case BoardAction::PreviousFace:
        moveFocus([&] { m_focus.nextFace(-1); });
        break;
    case BoardAction::NextFace:
        moveFocus([&] { m_focus.nextFace(+1); });
        break;
    case BoardAction::Play:
        // Held down, a key would play move after move.
        if (const std::optional<FocusedFace> face = m_focus.face();
            face && !event->isAutoRepeat()) {
            choose({face->node, face->face});
        }
        break;
    case BoardAction::Leave:
        leave();
        break;
    case BoardAction::SayState:
        emit stateAsked();
        break;
    case BoardAction::SayLastResult:
        emit resultAsked();
        break;
    }
    event->accept();
}

void BoardSurface::focusInEvent(QFocusEvent* event) {
    // By Tab and Shift+Tab the keyboard comes onto the board as by F6.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        m_focus.enter(m_session.position());
    }
    // The ring and the ghost only; QWidget's own handler would repaint the
    // whole board.
    update(ringArea());
    updatePreview();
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

void BoardSurface::focusOutEvent(QFocusEvent*) {
    update(ringArea());
    updatePreview();
}

void BoardSurface::leaveEvent(QEvent* event) {
    pointerGone();
    QWidget::leaveEvent(event);
}

// A pointer that jumps from a face straight onto a control leaves the board
// without a move over it in between, and without a leave of its own: the
// board is the control's parent.
void BoardSurface::childEvent(QChildEvent* event) {
    if (event->added() && event->child()->isWidgetType()) {
        event->child()->installEventFilter(this);
    }
    QWidget::childEvent(event);
}

bool BoardSurface::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter) {
        pointerGone();
    }
    return QWidget::eventFilter(watched, event);
}

void BoardSurface::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    choose(faceAt(pixelAt(event->position())));
}

void BoardSurface::mouseMoveEvent(QMouseEvent* event) {
    updateCursor(pixelAt(event->position()));
    QWidget::mouseMoveEvent(event);
}

} // namespace tarvok

#include "moc_BoardSurface.cpp"
