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
        // Now, before the toolkit tells of the focused object: a screen
        // reader then reads the result first and the focus after it.
        present(std::exchange(m_waiting, {}));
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

#include "moc_Announcement.cpp"
