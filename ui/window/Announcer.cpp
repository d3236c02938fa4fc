#include "window/Announcer.h"

#include "board/Grid.h"
#include "paint/FocusRing.h"
#include "window/BoardSurface.h"
#include "window/GameSession.h"
#include "words/BoardWords.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QStyle>
#include <QToolTip>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace tarvok {

namespace {

// The pixels a die's cross covers, with the ring round any of its faces.
QRect crossArea(Node node) {
    QRect area;
    for (const Face face : StorageOrder) {
        area |= focusRingArea({node, face});
    }
    return area;
}

// Where the note goes: below the cross of the keyboard's die, as a tool
// tip would, else above it, else in the strip below the board, else in
// the free column below the buttons, wrapped to its width. Each place is
// taken only when it lies inside the client area and covers no die.
QRect notePlace(QLabel& note, std::optional<Node> die, const GameState& position) {
    std::vector<QRect> crosses;
    forEachDieInReadingOrder(
        position, [&crosses](Side, const Die& d) { crosses.push_back(crossArea(d.Pos)); });
    const QRect client(0, 0, grid::ClientWidth, grid::ClientHeight);
    const auto fits = [&](const QRect& place) {
        return client.contains(place) &&
               std::none_of(crosses.begin(), crosses.end(),
                            [&place](const QRect& cross) { return cross.intersects(place); });
    };
    // One line as long as the text, or wrapped to width.
    const auto sized = [&note](int width) {
        note.setWordWrap(false);
        const QSize line = note.sizeHint();
        if (line.width() <= width) {
            return line;
        }
        note.setWordWrap(true);
        return QSize(width, note.heightForWidth(width));
    };
    const QSize size = sized(grid::ClientWidth);
    const QRect cross = die ? crossArea(*die) : QRect(grid::NodeX, grid::NodeY, 0, 0);
    const int left = std::clamp(cross.left(), 0, grid::ClientWidth - size.width());
    const QRect candidates[] = {
        QRect(QPoint(left, cross.bottom() + 2), size),
        QRect(QPoint(left, cross.top() - 2 - size.height()), size),
        QRect(QPoint(left, grid::BoardAreaHeight), size),
    };
    for (const QRect& place : candidates) {
        if (fits(place)) {
            return place;
        }
    }
    // Right of the board and below the buttons no die ever stands.
    const int columnLeft = grid::BoardAreaWidth;
    const int columnTop = 300;
    const QSize wrapped = sized(grid::ClientWidth - columnLeft);
    return QRect(QPoint(columnLeft, columnTop), wrapped);
}

} // namespace

Announcement::Announcement(QWidget* parent) : QWidget(parent), m_text(new QLabel(this)) {
    setObjectName(QStringLiteral("Announcement"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setGeometry(0, 0, 0, 0);
    hide();
}

void Announcement::present(const QString& text) {
    // Hidden while its text changes, so that nothing reads it half changed.
    hide();
    m_text->setText(text);
    show();
}

Announcer::Announcer(const GameSession& session, BoardSurface& board, QWidget& window)
    : QObject(&window), m_session(session), m_board(board),
      m_announcement(new Announcement(&window)) {
    m_noteTime.setSingleShot(true);
    connect(&m_noteTime, &QTimer::timeout, this, &Announcer::hideNote);
    board.installEventFilter(this);

    connect(&session, &GameSession::busyChanged, this, [this](bool busy) {
        if (busy) {
            m_focusedBefore = QApplication::focusWidget() != nullptr;
        }
    });
    connect(&session, &GameSession::gameChanged, this, &Announcer::followGame);
    connect(&board, &BoardSurface::stateAsked, this,
            [this] { tell(describeState(m_session.position(), m_session.game().winners())); });
    // Before the first game there is no result: then what there is to know.
    connect(&board, &BoardSurface::resultAsked, this, [this] {
        tell(m_lastResult.isEmpty()
                 ? describeState(m_session.position(), m_session.game().winners())
                 : m_lastResult);
    });
}

// Once per command, however often it redrew on its way, and before the
// board's tree tells of the face the keyboard has gone on to. A result
// that no face carries is said by the notification.
void Announcer::followGame(const MoveRecord* move) {
    hideNote();
    const GameState& now = m_session.position();
    if (!move && m_session.lastChange() != GameSession::Change::NewGame) {
        return; // a position set as a whole is the board's to show, not a result
    }
    m_lastResult = move ? describeMove(*move, now) : describeNewGame(now);
    // Where the keyboard lands on a face, the face says it: the board has
    // followed the game already, and its tree tells of the face next.
    if (m_board.keyboardLandsOnFace()) {
        disconnect(m_focusBack);
        m_waiting.clear();
        m_board.carryResult(m_lastResult);
        return;
    }
    // A box took the focus with it; it comes back once the window is active
    // again.
    if (m_focusedBefore && !QApplication::focusWidget()) {
        sayWhenFocusIsBack(m_lastResult);
    } else {
        say(m_lastResult);
    }
}

void Announcer::sayWhenFocusIsBack(const QString& text) {
    m_waiting = text;
    disconnect(m_focusBack);
    QWidget* window = m_board.window();
    m_focusBack =
        connect(qApp, &QApplication::focusChanged, this, [this, window](QWidget*, QWidget* now) {
            if (!now || now->window() != window) {
                return;
            }
            disconnect(m_focusBack);
            // Now, before the toolkit tells of the focused object: a screen
            // reader then reads the result first and the focus after it.
            m_announcement->present(std::exchange(m_waiting, {}));
        });
}

void Announcer::say(const QString& text) {
    disconnect(m_focusBack);
    m_waiting.clear();
    m_announcement->present(text);
}

void Announcer::tell(const QString& text) {
    say(text);
    showNote(text);
}

void Announcer::showNote(const QString& text) {
    // Made when first shown, so that no label without a text stands in the
    // window's accessible tree; for the eye, as a screen reader has heard
    // the text already. It looks as a tool tip does.
    if (!m_note) {
        m_note = new QLabel(&m_board);
        m_note->setObjectName(QStringLiteral("Note"));
        m_note->setTextFormat(Qt::PlainText);
        m_note->setFont(QToolTip::font());
        m_note->setPalette(QToolTip::palette());
        m_note->setForegroundRole(QPalette::ToolTipText);
        m_note->setBackgroundRole(QPalette::ToolTipBase);
        m_note->setAutoFillBackground(true);
        m_note->setFrameStyle(QFrame::Box | QFrame::Plain);
        m_note->setMargin(m_note->style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth));
        m_note->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_note->setText(text);
    const std::optional<FocusedFace> face = m_board.focusedFace();
    m_note->setGeometry(
        notePlace(*m_note, face ? std::optional(face->node) : std::nullopt, m_session.position()));
    m_note->raise();
    m_note->show();
    // As long as a tool tip of the text would stay.
    m_noteTime.start(10000 + 40 * int(text.size()));
}

void Announcer::hideNote() {
    m_noteTime.stop();
    if (m_note) {
        m_note->hide();
    }
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    // The note goes with the next key, a click or the keyboard leaving the
    // board; the key that asks for it shows it anew.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::FocusOut:
        hideNote();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tarvok

#include "moc_Announcer.cpp"
