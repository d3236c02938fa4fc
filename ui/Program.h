#pragma once

#include "platform/QtDialogs.h"
#include "ui/Form1.h"

#include <optional>

namespace tarvok {

// The command line knows --help and --version besides Qt's own options,
// which the application object has taken out by now. Answers those two, or
// refuses anything else, and then gives the exit status: the program ends
// there, without a window. Nothing else reads the command line.
std::optional<int> answerCommandLine();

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
