#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QObject>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>

// Ends the event loop once the central widget of a main window has had its
// first paint event. Installed on the application before any window exists.
class QuitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_painted && event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(watched);
            auto* window = widget ? qobject_cast<QMainWindow*>(widget->parentWidget()) : nullptr;
            if (window && window->centralWidget() == widget) {
                m_painted = true;
                // Queued: the paint itself runs first.
                QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    bool m_painted = false;
};

// Prints the peak resident memory of the process so far, in KiB, for the
// startup-time script; passes the exit code through.
inline int reportPeakMemory(int exitCode) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%ld\n", usage.ru_maxrss);
    return exitCode;
}
