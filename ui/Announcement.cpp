#include "ui/Announcement.h"

#include <QApplication>
#include <QLabel>

#include <utility>

namespace tarvok {

Announcement::Announcement(QWidget* parent) : QWidget(parent), m_text(new QLabel(this)) {
    setObjectName(QStringLiteral("Announcement"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setGeometry(0, 0, 0, 0);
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
    // Shown anew, it is read anew, also the same text twice; hidden while
    // its text changes, so that nothing reads it half changed.
    hide();
    m_text->setText(text);
    show();
}

} // namespace tarvok

#include "moc_Announcement.cpp"
