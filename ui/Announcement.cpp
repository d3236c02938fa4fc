#include "ui/Announcement.h"

#include <QApplication>

#include <utility>

namespace tarvok {

Announcement::Announcement(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Announcement"));
    setAccessibleName(QStringLiteral("Ansage"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Announcement::sayWhenFocusIsBack(const QString& text) {
    m_waiting = text;
    disconnect(m_focusBack);
    m_focusBack = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!now || now->window() != window()) {
            return;
        }
        disconnect(m_focusBack);
        // Queued behind the focus's own news, which a screen reader reads
        // first. A newer text said meanwhile has taken the waiting one's
        // place.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!m_waiting.isEmpty()) {
                    present(std::exchange(m_waiting, {}));
                }
            },
            Qt::QueuedConnection);
    });
}

void Announcement::say(const QString& text) {
    disconnect(m_focusBack);
    m_waiting.clear();
    present(text);
}

void Announcement::present(const QString& text) {
    setAccessibleName(text);
    // Shown anew, it is read anew, also the same text twice.
    hide();
    show();
}

} // namespace tarvok
