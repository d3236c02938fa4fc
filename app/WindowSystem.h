#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QApplication;

namespace tarvok {

// The variables that choose the window system, as the process has them;
// empty where unset.
struct DisplayVariables {
    std::string qpaPlatform;    // QT_QPA_PLATFORM
    std::string display;        // DISPLAY
    std::string waylandDisplay; // WAYLAND_DISPLAY
    std::string sessionType;    // XDG_SESSION_TYPE
    static DisplayVariables fromEnvironment();
};

// The platforms Qt is to try where the user chose none: X11 before Wayland
// wherever Qt 6.4 would try Wayland first and an X server is named, so that
// XWayland keeps every window where the game puts it (native Wayland places
// none). Nothing where Qt's own choice stands.
std::optional<std::string> preferredPlatforms(const DisplayVariables& variables);

// Before the application object: the platform order above, and GTK's own
// accessibility bridge off. The gtk3 platform theme loads GTK, whose bridge
// would put a second, empty application on the accessibility bus; Qt's
// bridge does not read the variable.
void prepareWindowSystem();

// What the game can tell of why no platform started.
struct Unreached {
    std::vector<std::string> platforms; // tried, in order, names only
    std::string xDisplay;               // -display or DISPLAY; empty: none
    std::string waylandDisplay;         // WAYLAND_DISPLAY; empty: none
    bool compositorAnswers = false;     // at WAYLAND_DISPLAY or the default
    bool waylandInstalled = false;      // Qt's Wayland platform plugin
};

// One German line, ending in a line break, that says what is missing.
QString noWindowSystemLine(const Unreached& unreached);

// Makes the application object, which connects to the window system. Qt's
// messages meanwhile are held back; where no platform starts, Qt would
// abort after advising to reinstall: the program ends instead with the line
// above on stderr and status 1. Otherwise the messages follow, and the
// object is returned. argc and argv as main has them, the game's own
// reading of the line done.
std::unique_ptr<QApplication> connectToWindowSystem(int& argc, char** argv);

// A window that a modal box blocks and that takes the focus (clicked, say)
// gives it back to the box, raised: native Wayland has no dialogs in Qt
// 6.4, and a compositor may put the window over its box or hand it the
// keyboard, and the game would look frozen. connectToWindowSystem does it.
void keepBoxesInFront();

} // namespace tarvok
