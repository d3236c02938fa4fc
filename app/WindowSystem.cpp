/*
 * Connects the application object to a display, or ends the program with one German line saying
 * why none was reached. prepareWindowSystem sets the platform order in the environment, so it has
 * to run before anything reads that order. connectToWindowSystem records what the line and the
 * environment ask for, builds the QApplication with holdBack as message handler, and replays the
 * held messages once a platform has started. On a fatal message holdBack instead gathers the facts
 * in an Unreached, prints noWindowSystemLine's text and exits with status 1.
 */
#include "app/WindowSystem.h"

#include "app/CommandLine.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string_view>

namespace tarvok {

namespace {

// Unset and empty variables both come back as "", so callers need to test just for empty.
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Compares the prefix, so names such as "wayland-egl" count as well.
bool isWayland(std::string_view platform) {
    return platform.substr(0, 7) == "wayland";
}

QString quoted(const std::string& name) {
    return QStringLiteral("„") + QString::fromLocal8Bit(name.data(), qsizetype(name.size())) +
           QStringLiteral("“");
}

// Drops each platform's options and keeps the order: "wayland;xcb:option" gives "wayland" and
// "xcb".
std::vector<std::string> platformNames(std::string_view platforms) {
    std::vector<std::string> names;
    while (!platforms.empty()) {
        const std::string_view platform = platforms.substr(0, platforms.find(';'));
        names.emplace_back(platform.substr(0, platform.find(':')));
        // The last platform has no ';' behind it; min keeps the removal within the string.
        platforms.remove_prefix(std::min(platforms.size(), platform.size() + 1));
    }
    return names;
}

// Where a Wayland client connects: WAYLAND_DISPLAY, a path or a name in
// XDG_RUNTIME_DIR, or wayland-0 there.
bool compositorAnswers(const std::string& waylandDisplay) {
    const std::string name = waylandDisplay.empty() ? "wayland-0" : waylandDisplay;
    std::string path = name;
    if (name.front() != '/') {
        const std::string runtime = variable("XDG_RUNTIME_DIR");
        if (runtime.empty()) {
            return false;
        }
        path = runtime + "/" + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave room for its closing NUL, which the copy below takes along.
    if (path.size() >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    // Connecting is the whole test: nothing is sent, and the socket is closed whatever the result.
    const bool answers =
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return answers;
}

// The messages Qt gives while the application object connects, held back
// until it is clear whether a platform starts.
struct HeldMessage {
    QtMsgType type;
    std::string file;
    int line;
    std::string function;
    std::string category;
    QString text;
};

struct Connecting {
    WindowSystemAsked asked;
    std::mutex mutex;
    std::vector<HeldMessage> held;
};

// Points at connectToWindowSystem's local state while holdBack is installed, because a Qt message
// handler is a plain function that carries no state of its own.
Connecting* connecting = nullptr;

// Whether Qt's Wayland platform is installed where Qt looks for its
// platform plugins.
bool hasWaylandPlugin() {
    for (const QString& path : QCoreApplication::libraryPaths()) {
        const QStringList wayland =
            QDir(path + QStringLiteral("/platforms")).entryList({QStringLiteral("libqwayland*")});
        if (!wayland.isEmpty()) {
            return true;
        }
    }
    return false;
}

// Messages held so far are dropped here, so the one line is all that this path prints. It reads
// connecting, which must still be set.
[[noreturn]] void endForWantOfAWindowSystem() {
    // A -display on the line outranks the DISPLAY variable.
    const std::string x = connecting->asked.display.value_or(variable("DISPLAY"));
    const std::string wayland = variable("WAYLAND_DISPLAY");
    const Unreached unreached{platformNames(connecting->asked.platforms), x, wayland,
                              compositorAnswers(wayland), hasWaylandPlugin()};
    std::fputs(noWindowSystemLine(unreached).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    // Not abort: there is no fault to dump.
    std::_Exit(1);
}

// The one fatal message while the application object is made is Qt's
// "no platform could be initialized".
void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        endForWantOfAWindowSystem();
    }
    // The context's strings may be null and need not outlive this call, so they are copied, with
    // null kept as an empty string.
    const auto text0 = [](const char* s) { return s ? std::string(s) : std::string(); };
    // Qt can call the handler from several threads.
    const std::lock_guard lock(connecting->mutex);
    connecting->held.push_back({type, text0(context.file), context.line, text0(context.function),
                                text0(context.category), text});
}

} // namespace

DisplayVariables DisplayVariables::fromEnvironment() {
    return {variable("QT_QPA_PLATFORM"), variable("DISPLAY"), variable("WAYLAND_DISPLAY"),
            variable("XDG_SESSION_TYPE")};
}

// Puts X11 first in a Wayland session that also offers an X server: with WAYLAND_DISPLAY=wayland-0
// and DISPLAY=:0 the result is "xcb;wayland". Nothing is returned, and the environment stays as it
// is, when a platform was already chosen, the session is not Wayland's, or DISPLAY is empty.
std::optional<std::string> preferredPlatforms(const DisplayVariables& variables) {
    const bool waylandFirst =
        !variables.waylandDisplay.empty() || variables.sessionType == "wayland";
    if (!variables.qpaPlatform.empty() || !waylandFirst || variables.display.empty()) {
        return std::nullopt;
    }
    return "xcb;wayland";
}

void prepareWindowSystem() {
    // -platform on the line still wins over the variable.
    if (const std::optional<std::string> platforms =
            preferredPlatforms(DisplayVariables::fromEnvironment())) {
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platforms));
    }
    qputenv("NO_AT_BRIDGE", "1");
}

QString noWindowSystemLine(const Unreached& unreached) {
    bool onlyXOrWayland = true;
    for (const std::string& platform : unreached.platforms) {
        onlyXOrWayland = onlyXOrWayland && (platform == "xcb" || isWayland(platform));
    }
    // The short line fits only if neither variable is set and no compositor answers at the default
    // wayland-0 either. A platform such as offscreen needs its own reason, so it goes on to the
    // list below.
    if (onlyXOrWayland && unreached.xDisplay.empty() && unreached.waylandDisplay.empty() &&
        !unreached.compositorAnswers) {
        return QStringLiteral("tarvok: keine Anzeige gefunden: weder DISPLAY noch "
                              "WAYLAND_DISPLAY ist gesetzt. Das Spiel braucht eine grafische "
                              "Sitzung.\n");
    }
    // The same fallback as in compositorAnswers, so the message names the socket that was tried.
    const std::string compositor =
        unreached.waylandDisplay.empty() ? "wayland-0" : unreached.waylandDisplay;
    QStringList reasons;
    for (const std::string& platform : unreached.platforms) {
        QString reason;
        if (platform == "xcb") {
            reason = unreached.xDisplay.empty()
                         ? QStringLiteral("kein X-Server (DISPLAY ist nicht gesetzt)")
                         : QStringLiteral("der X-Server %1 antwortet nicht")
                               .arg(quoted(unreached.xDisplay));
        } else if (isWayland(platform)) {
            // A compositor that answers rules out a connection problem, so the missing plugin is
            // checked before a refusal is reported.
            if (unreached.compositorAnswers && !unreached.waylandInstalled) {
                reason = QStringLiteral("für Wayland fehlt das Paket qt6-wayland");
            } else if (unreached.compositorAnswers) {
                reason = QStringLiteral("der Wayland-Compositor %1 nimmt das Spiel nicht an")
                             .arg(quoted(compositor));
            } else if (unreached.waylandDisplay.empty()) {
                reason = QStringLiteral("kein Wayland-Compositor (WAYLAND_DISPLAY ist nicht "
                                        "gesetzt)");
            } else {
                reason = QStringLiteral("der Wayland-Compositor %1 antwortet nicht")
                             .arg(quoted(compositor));
            }
        } else {
            reason =
                QStringLiteral("die Plattform %1 fehlt oder startet nicht").arg(quoted(platform));
        }
        // Two names can yield one reason, as "wayland" and "wayland-egl" do; it is listed once.
        if (!reasons.contains(reason)) {
            reasons.append(reason);
        }
    }
    return QStringLiteral("tarvok: keine Anzeige erreicht: %1.\n").arg(reasons.join(u"; "));
}

// argc is a reference because QApplication keeps one to it: the caller's variable and argv must
// outlive the returned object.
std::unique_ptr<QApplication> connectToWindowSystem(int& argc, char** argv) {
    // Read before Qt takes its options out of the line.
    Connecting state{windowSystemAsked(argc, argv), {}, {}};
    connecting = &state;
    const QtMessageHandler previous = qInstallMessageHandler(holdBack);
    auto application = std::make_unique<QApplication>(argc, argv);
    // The handler goes before the pointer is cleared, since holdBack uses connecting without
    // testing it.
    qInstallMessageHandler(previous);
    connecting = nullptr;
    // Through the handler as it was, in their order.
    for (const HeldMessage& message : state.held) {
        const QMessageLogContext context(
            message.file.empty() ? nullptr : message.file.c_str(), message.line,
            message.function.empty() ? nullptr : message.function.c_str(),
            message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
    // Needs qApp, so it comes after the application object is made.
    keepBoxesInFront();
    return application;
}

void keepBoxesInFront() {
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* focus) {
        // A box blocks every other window of the game while it is open.
        const QWidget* box = QApplication::activeModalWidget();
        QWindow* blocking = box ? box->windowHandle() : nullptr;
        // No focus window means that none of the game's windows has the focus, and then the box
        // must not grab it. The test for the box itself ends the cycle, because activating it
        // below changes the focus again.
        if (!focus || !blocking || focus == blocking) {
            return;
        }
        // Once the platform is done with what gave the window the focus.
        QMetaObject::invokeMethod(
            blocking,
            [box = QPointer<QWindow>(blocking)] {
                // The box may have been closed between the focus change and this queued call.
                if (box && box->isVisible()) {
                    box->raise();
                    box->requestActivate();
                }
            },
            Qt::QueuedConnection);
    });
}

} // namespace tarvok
