#include "ui/BoardAccessible.h"
#include "ui/Program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    tarvok::installAccessibility();
    QApplication app(argc, argv);
    if (const auto status = tarvok::answerCommandLine()) {
        return *status;
    }
    tarvok::Program program;
    return QApplication::exec();
}
