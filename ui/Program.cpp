#include "ui/Program.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QEvent>
#include <QIcon>
#include <QIconEngine>

#include <cstdio>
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

// The pictures drawn pixel by pixel at the sizes they were drawn for, the
// SVG at every other size. Qt's own engines hold either one SVG or a set of
// pictures, not both.
class AppIconEngine : public QIconEngine {
public:
    AppIconEngine() {
        for (const int size : {TARVOK_ICON_SIZES}) {
            m_fitted.addFile(QStringLiteral(":/icons/%1x%1/apps/" TARVOK_APP_ID ".png").arg(size),
                             QSize(size, size));
        }
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return iconFor(size).pixmap(size, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        iconFor(rect.size()).paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    // X11 hands the window manager one picture per available size; for an
    // SVG alone Qt would send 64 and 128 px as well, for task switchers.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return m_fitted.availableSizes(mode, state) + QList<QSize>{{64, 64}, {128, 128}};
    }

    QIconEngine* clone() const override { return new AppIconEngine(*this); }

private:
    const QIcon& iconFor(const QSize& size) const {
        return m_fitted.availableSizes().contains(size) ? m_fitted : m_scalable;
    }

    QIcon m_fitted;
    QIcon m_scalable{QStringLiteral(":/" TARVOK_APP_ID ".svg")};
};

// The icon, set once on the application, reaches every window: the main
// window, the rules window and the message boxes.
void setIcon() {
    QApplication::setWindowIcon(QIcon(new AppIconEngine));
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

std::optional<int> answerCommandLine() {
    describeApplication();
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A dice board game for two players who share one screen and one mouse.\n"
                       "It takes no options but these and Qt's own (--help-all lists them)."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QStringList arguments = QCoreApplication::arguments();
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        const QString error = parser.errorText().isEmpty()
                                  ? QStringLiteral("Unexpected argument '%1'.")
                                        .arg(parser.positionalArguments().constFirst())
                                  : parser.errorText();
        std::fprintf(stderr, "tarvok: %s Try tarvok --help.\n", qPrintable(error));
        return 2;
    }
    // Prints the help or the version as every Qt program does, and exits 0.
    parser.process(arguments);
    return std::nullopt;
}

Program::Program() : m_form(m_dialogs) {
    describeApplication();
    m_dialogs.setParentWidget(&m_form);
    // Reading the SVG icon loads Qt's SVG plugin, a few milliseconds the
    // first frame need not wait for: no window shows the icon before then.
    new AfterFirstPaint(m_form.centralWidget(), setIcon);
    m_form.show();
}

} // namespace tarvok
