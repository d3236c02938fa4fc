#include "ui/Program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (const auto status = tarvok::answerCommandLine()) {
        return *status;
    }
    tarvok::Program program;
    return QApplication::exec();
}
