#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QObject>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <ctime>

// Ends the event loop once the central widget of a main window has had its
// first paint event, and notes when that frame was done and the peak memory
// of the process then. Installed on the application before any window
// exists. Work the program posts after its first frame is not counted.
class QuitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_painted && event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(watched);
            auto* window = widget ? qobject_cast<QMainWindow*>(widget->parentWidget()) : nullptr;
            if (window && window->centralWidget() == widget) {
                m_painted = true;
                // Queued: the paint and the rest of the frame run first.
                QMetaObject::invokeMethod(
                    qApp, [this] { frameDone(); }, Qt::QueuedConnection);
            }
        }
        return false;
    }

    // Prints for the startup-time script "<microseconds since the epoch>
    // <peak KiB>" as of the first frame; passes the exit code through.
    int report(int exitCode) const {
        std::printf("%lld %ld\n", m_frameMicroseconds, m_peakKib);
        return exitCode;
    }

private:
    void frameDone() {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        m_frameMicroseconds = now.tv_sec * 1000000LL + now.tv_nsec / 1000;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        m_peakKib = usage.ru_maxrss;
        QCoreApplication::quit();
    }

    bool m_painted = false;
    long long m_frameMicroseconds = 0;
    long m_peakKib = 0;
};
