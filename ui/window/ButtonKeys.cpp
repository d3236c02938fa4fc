#include "window/ButtonKeys.h"

#include "window/BoardSurface.h"

#include <QKeyEvent>
#include <QPushButton>

namespace tarvok {

void ButtonKeys::watch(QPushButton* button) {
    // autoDefault would make Enter press it too, but some styles then frame
    // the buttons differently, and holding Enter would repeat.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->installEventFilter(this);
}

bool ButtonKeys::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QPushButton*>(watched);
    if (event->type() != QEvent::KeyPress || !button) {
        return QObject::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F6) {
        m_board.enterFrom(button);
        return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (!key->isAutoRepeat()) {
            button->click();
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tarvok
