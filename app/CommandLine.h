#pragma once

#include <optional>
#include <string>

namespace tarvok {

// Whether Qt's own options are still on the command line: they are until
// the application object has taken them out.
enum class QtOptions { Present, TakenOut };

// The command line knows -h/--help, --help-all, -v/--version and "--"
// (which ends the options) besides Qt's own options. Answers help and
// version, or refuses anything else with one German line on stderr, and
// then gives the exit status (0 or 2): the program ends there, without a
// window. Nothing else reads the command line.
//
// Asked twice. Before the application object, which connects to the
// display, it reads the line as Qt will (Qt 6.4's options, each taken by
// the part of Qt that takes it, in the same order), so that help, version
// and a refusal need no display. Only when the line means one thing if
// Qt's X11 plugin reads it and another if a platform tried before X11
// starts, does it wait: the second call, once Qt has taken out what it
// knows, decides.
std::optional<int> answerCommandLine(int argc, const char* const* argv, QtOptions qtOptions);

// What the environment and the line ask of the window system, read as Qt
// 6.4 will: the platforms Qt tries, in order, each perhaps with its options
// ("xcb;wayland"), and the X server that -display names, if the line names
// one (read as if X11 were the platform that starts).
struct WindowSystemAsked {
    std::string platforms;
    std::optional<std::string> display;
};
WindowSystemAsked windowSystemAsked(int argc, const char* const* argv);

} // namespace tarvok
