#pragma once

// Helpers for the modal windows a test opens: the boxes and the rules window.

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Texts in failure messages as they read, not as arrays of characters.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace tarvok::test {

// Runs action on the next modal window once it is open, and makes sure the
// test fails rather than hangs when no window opens or the action leaves it
// open.
inline void onNextModal(std::function<void(QWidget*)> action, int guardMs = 5000) {
    auto* poll = new QTimer;
    const QDeadlineTimer deadline(guardMs);
    QObject::connect(poll, &QTimer::timeout, [poll, deadline, action, guardMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && !deadline.hasExpired()) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        if (!modal) {
            ADD_FAILURE() << "no modal window opened";
            return;
        }
        QTimer::singleShot(guardMs, modal, [modal] {
            ADD_FAILURE() << "the modal window was left open";
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->done(0);
            } else {
                modal->close();
            }
        });
        action(modal);
    });
    poll->start(5);
}

// Closes, and fails on, any modal window that opens while it lives, so that
// a window opened by mistake cannot hang the test.
class NoModalWindow {
public:
    NoModalWindow() {
        QObject::connect(&m_poll, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "a modal window opened: " << modal->metaObject()->className();
                modal->close();
            }
        });
        m_poll.start(5);
    }

private:
    QTimer m_poll;
};

} // namespace tarvok::test
