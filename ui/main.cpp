#include "ui/CommandLine.h"
#include "ui/Program.h"
#include "ui/WindowSystem.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // First: the command line is read as Qt will read it, platforms and all.
    tarvok::prepareWindowSystem();
    if (const auto status = tarvok::answerCommandLine(argc, argv, tarvok::QtOptions::Present)) {
        return *status;
    }
    const auto application = tarvok::connectToWindowSystem(argc, argv);
    if (const auto status = tarvok::answerCommandLine(argc, argv, tarvok::QtOptions::TakenOut)) {
        return *status;
    }
    tarvok::Program program;
    return QApplication::exec();
}
