#pragma once

#include <QWidget>

namespace tarvok {

// Tells a screen reader a text without moving the focus: an object of
// its own that is shown anew with the text as its name, which is what
// screen readers read as a notification. Takes no room and draws nothing.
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

    QString m_waiting;
    QMetaObject::Connection m_focusBack;
};

} // namespace tarvok
