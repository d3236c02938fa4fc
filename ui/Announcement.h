#pragma once

#include <QWidget>

class QLabel;

namespace tarvok {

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
    // The newest text wins: one still waiting is dropped, never said after
    // a newer one.
    void say(const QString& text);
    // Says it once the keyboard focus is back in this window: after a box,
    // a screen reader reads the window anew when it is active again, and
    // that reading would cut the text short.
    void sayWhenFocusIsBack(const QString& text);

private:
    void present(const QString& text);

    QLabel* m_text;
    QString m_waiting;
    QMetaObject::Connection m_focusBack;
};

} // namespace tarvok
