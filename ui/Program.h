#pragma once

#include "platform/QtDialogs.h"
#include "ui/Form1.h"

#include <optional>

namespace tarvok {

// Whether Qt's own options are still on the command line: they are until
// the application object has taken them out.
enum class QtOptions { Present, TakenOut };

// The command line knows --help, --help-all and --version besides Qt's own
// options. Answers those three, or refuses anything else, and then gives
// the exit status: the program ends there, without a window. Nothing else
// reads the command line.
//
// Asked twice. Before the application object, which connects to the
// display, it answers only a line it understands whole, Qt's options
// included: so help and version need no display. Qt's platform plugins take
// options of their own, so anything it does not know waits for the second
// call, after the application object has taken out what Qt knows.
std::optional<int> answerCommandLine(int argc, const char* const* argv, QtOptions qtOptions);

// The program's start between creating the application and running its
// event loop: the name, version and icon the desktop shows, the message
// boxes, the main window, shown. main and the start-up benchmark both come
// through here.
class Program {
public:
    Program();

    Form1& mainWindow() { return m_form; }

private:
    QtDialogs m_dialogs;
    Form1 m_form;
};

} // namespace tarvok
