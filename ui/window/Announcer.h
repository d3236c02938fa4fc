#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>

class QLabel;

namespace tarvok {

class BoardSurface;
class GameSession;
struct MoveRecord;

// Tells a screen reader a text without moving the focus: an object of its
// own that is shown anew, which screen readers read as a notification, with
// the text in a label inside it and no name of its own. Orca speaks such a
// notification and its label, and shows the label on a braille display; a
// text that were the notification's name it would speak but leave off the
// display. Takes no room and draws nothing.
class Announcement : public QWidget {
    Q_OBJECT
public:
    explicit Announcement(QWidget* parent);
    // Shown anew, it is read anew, also the same text twice.
    void present(const QString& text);

private:
    QLabel* m_text;
};

// What the game says, and when: the result of every new game and move once
// its boxes have closed, and, when the player asks on the board, how the
// game stands or the last result again, shown for the eye too in a note
// that covers no die.
class Announcer : public QObject {
    Q_OBJECT
public:
    // The notification is the window's; the note stands on the board.
    Announcer(const GameSession& session, BoardSurface& board, QWidget& window);

    // The result of the last move or new game; empty before the first.
    QString lastResult() const { return m_lastResult; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followGame(const MoveRecord* move);
    // The newest text wins: one still waiting is dropped, never said after
    // a newer one.
    void say(const QString& text);
    // Says it once the keyboard focus is back in the window: after a box, a
    // screen reader reads the window anew when it is active again, and that
    // reading would cut the text short.
    void sayWhenFocusIsBack(const QString& text);
    // Says it and shows it in the note, until the next key.
    void tell(const QString& text);
    void showNote(const QString& text);
    void hideNote();

    const GameSession& m_session;
    BoardSurface& m_board;
    Announcement* m_announcement;
    QLabel* m_note = nullptr;
    QTimer m_noteTime;
    QString m_lastResult;
    QString m_waiting;
    QMetaObject::Connection m_focusBack;
    bool m_focusedBefore = false; // when the running command began
};

} // namespace tarvok
