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
    void say(const QString& text);
};

} // namespace tarvok
