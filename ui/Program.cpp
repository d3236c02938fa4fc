#include "ui/Program.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QIconEngine>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string_view>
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

// Qt's options as Qt 6 takes them on Linux: QGuiApplication's,
// QApplication's and those of the X11 plugin. Each is taken with one dash or
// two, its value after it or after "=".
struct QtOption {
    const char* name;
    const char* value; // nullptr: a switch
    const char* meaning;
};

constexpr QtOption QtOptionList[] = {
    {"platform", "NAME[:OPTIONEN]", "die Plattform des Fensters: xcb, wayland, offscreen, ..."},
    {"platformpluginpath", "PFAD", "wo die Plattform-Erweiterungen liegen"},
    {"platformtheme", "NAME", "das Aussehen der Plattform, etwa gtk3"},
    {"plugin", "NAME", "lädt eine weitere Erweiterung, etwa für Eingabegeräte"},
    {"display", "ANZEIGE", "der X-Server, etwa :0 (sonst der aus DISPLAY)"},
    {"name", "NAME", "der Name, unter dem der X-Server das Programm kennt"},
    {"qwindowgeometry", "GEOMETRIE", "Größe und Lage des Fensters, etwa 900x650+10+10"},
    {"geometry", "GEOMETRIE", "wie -qwindowgeometry, unter X11"},
    {"qwindowtitle", "TITEL", "der Titel des Fensters"},
    {"title", "TITEL", "wie -qwindowtitle, unter X11"},
    {"qwindowicon", "SYMBOL", "das Symbol des Fensters"},
    {"icon", "SYMBOL", "wie -qwindowicon, unter X11"},
    {"reverse", nullptr, "ordnet alles von rechts nach links an"},
    {"session", "SITZUNG", "für die Sitzungsverwaltung des Desktops"},
    {"style", "STIL", "der Stil der Knöpfe und Menüs, etwa Fusion"},
    {"stylesheet", "DATEI", "ein Qt-Stylesheet für die Knöpfe und Menüs"},
    {"widgetcount", nullptr, "meldet am Ende, wie viele Bedienelemente es gab"},
};

// How many of the arguments from the first on are one of Qt's options with
// its value: 1 or 2, or 0 if they are none.
int qtOptionLength(int argc, const char* const* argv) {
    const char* argument = argv[0];
    if (argument[0] != '-') {
        return 0;
    }
    argument += argument[1] == '-' ? 2 : 1;
    const char* equals = std::strchr(argument, '=');
    const std::string_view name(argument, equals ? equals - argument : std::strlen(argument));
    for (const QtOption& option : QtOptionList) {
        if (name != option.name) {
            continue;
        }
        if (!option.value) {
            return equals ? 0 : 1;
        }
        if (equals) {
            return 1;
        }
        return argc > 1 ? 2 : 0;
    }
    return 0;
}

QString helpText() {
    return QStringLiteral(
        "Aufruf: tarvok [QT-OPTION ...]\n"
        "        tarvok -h | --help | --help-all | -v | --version\n"
        "\n"
        "Tarvok, ein Würfel-Brettspiel für zwei Spieler an einem Bildschirm.\n"
        "Gespielt wird mit der Maus oder mit der Tastatur: F6 führt auf das Brett.\n"
        "Das Spiel liest und schreibt keine Dateien.\n"
        "\n"
        "Optionen:\n"
        "  -h, --help     zeigt diese Hilfe\n"
        "  --help-all     zeigt dazu die Optionen, die jedes Qt-Programm kennt\n"
        "  -v, --version  zeigt die Version\n");
}

QString qtOptionsText() {
    QString text = QStringLiteral("\nQt-Optionen:\n");
    for (const QtOption& option : QtOptionList) {
        QString usage = QStringLiteral("-") + QLatin1String(option.name);
        if (option.value) {
            usage += u' ' + QLatin1String(option.value);
        }
        text += QStringLiteral("  %1  %2\n").arg(usage, -26).arg(QString::fromUtf8(option.meaning));
    }
    return text;
}

// Qt 6 writes UTF-8 whatever the locale says.
void print(const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stdout);
}

// One line, and status 2, as command-line tools answer a usage error.
void refuse(const QString& argument) {
    const bool option = argument.size() > 1 && argument.startsWith(u'-');
    const QString line = option ? QStringLiteral("tarvok: unbekannte Option „%1“")
                                : QStringLiteral("tarvok: unbekanntes Argument „%1“");
    std::fputs(
        qPrintable(line.arg(argument) + QStringLiteral(". tarvok --help zeigt die Optionen.\n")),
        stderr);
}

} // namespace

std::optional<int> answerCommandLine(int argc, const char* const* argv, QtOptions qtOptions) {
    bool help = false;
    bool helpAll = false;
    bool version = false;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            help = true;
        } else if (argument == QLatin1String("--help-all")) {
            helpAll = true;
        } else if (argument == QLatin1String("-v") || argument == QLatin1String("--version")) {
            version = true;
        } else if (qtOptions == QtOptions::Present) {
            const int taken = qtOptionLength(argc - i, argv + i);
            if (taken == 0) {
                return std::nullopt; // perhaps Qt's after all: the second call decides
            }
            i += taken - 1;
        } else {
            refuse(argument);
            return 2;
        }
    }
    if (helpAll) {
        print(helpText() + qtOptionsText());
    } else if (help) {
        print(helpText());
    } else if (version) {
        print(QStringLiteral("Tarvok " TARVOK_VERSION "\n"));
    } else {
        return std::nullopt;
    }
    return 0;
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
