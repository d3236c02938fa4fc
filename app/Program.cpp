#include "app/Program.h"

#include "app/AppIcon.h"
#include "app/CommandLine.h"
#include "app/Run.h"
#include "app/ScreenFit.h"
#include "app/WindowSystem.h"
#include "window/Accessibility.h"

#include <QApplication>
#include <QEvent>

#include <functional>
#include <utility>

namespace tarvok {

namespace {

// Docks and task bars match the window to its launcher by the desktop file
// name.
void describeApplication() {
    QApplication::setApplicationName(QStringLiteral("Tarvok"));
    QApplication::setApplicationVersion(QStringLiteral(TARVOK_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(TARVOK_APP_ID));
}

// The icon, set once on the application, reaches every window: the main
// window, the rules window and the message boxes.
void setIcon() {
    QApplication::setWindowIcon(appIcon());
}

// Runs a function once, right after the widget's first paint: for work the
// first frame does not need. Owned by the widget.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget* widget, std::function<void()> work)
        : QObject(widget), m_work(std::move(work)) {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: the paint and the rest of the frame run first.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_work();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> m_work;
};

} // namespace

Program::Accessible::Accessible() {
    installAccessibility();
}

Program::Program() : m_form(m_dialogs) {
    describeApplication();
    m_dialogs.setParentWidget(&m_form);
    // Reading the SVG icon loads Qt's SVG plugin, a few milliseconds the
    // first frame need not wait for: no window shows the icon before then.
    new AfterFirstPaint(m_form.centralWidget(), setIcon);
    keepWholeOnScreen(m_form);
    m_form.show();
}

int runProgram(int argc, char* argv[]) {
    // First: the command line is read as Qt will read it, platforms and all.
    prepareWindowSystem();
    if (const auto status = answerCommandLine(argc, argv, QtOptions::Present)) {
        return *status;
    }
    const auto application = connectToWindowSystem(argc, argv);
    if (const auto status = answerCommandLine(argc, argv, QtOptions::TakenOut)) {
        return *status;
    }
    Program program;
    return QApplication::exec();
}

} // namespace tarvok
