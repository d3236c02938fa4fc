#include "ui/Announcement.h"

namespace tarvok {

Announcement::Announcement(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Announcement"));
    setAccessibleName(QStringLiteral("Ansage"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Announcement::say(const QString& text) {
    setAccessibleName(text);
    // Shown anew, it is read anew, also the same text twice.
    hide();
    show();
}

} // namespace tarvok
