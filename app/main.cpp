#include "app/CommandLine.h"
#include "app/Program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (const auto status = tarvok::answerCommandLine(argc, argv, tarvok::QtOptions::Present)) {
        return *status;
    }
    QApplication app(argc, argv);
    if (const auto status = tarvok::answerCommandLine(argc, argv, tarvok::QtOptions::TakenOut)) {
        return *status;
    }
    tarvok::Program program;
    return QApplication::exec();
}
