#include "ui/Program.h"

#include <QApplication>
#include <QIcon>

namespace tarvok {

namespace {

// Docks and task bars match the window to its launcher by the desktop file
// name. The icon, set once on the application, reaches every window: the
// main window, the rules window and the message boxes.
void describeApplication() {
    QApplication::setApplicationName(QStringLiteral("Tarvok"));
    QApplication::setApplicationVersion(QStringLiteral(TARVOK_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(TARVOK_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/" TARVOK_APP_ID ".svg")));
}

} // namespace

Program::Program() : m_form(m_dialogs) {
    describeApplication();
    m_dialogs.setParentWidget(&m_form);
    m_form.show();
}

} // namespace tarvok
