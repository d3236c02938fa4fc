#pragma once

#include "platform/QtDialogs.h"
#include "window/Form1.h"

namespace tarvok {

// The program's start between creating the application and running its
// event loop: the name, version and icon the desktop shows, the message
// boxes, the main window, shown. main and the start-up benchmark both come
// through here.
class Program {
public:
    Program();

    Form1& mainWindow() { return m_form; }

private:
    // What a screen reader is told of the board is known before the first
    // board is made.
    struct Accessible {
        Accessible();
    } m_accessible;
    QtDialogs m_dialogs;
    Form1 m_form;
};

} // namespace tarvok
