// The program's own start-up, from main, up to its first painted frame.

#include "FirstPaint.h"

#include "app/Program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QuitAfterFirstPaint quit;
    app.installEventFilter(&quit);
    tarvok::Program program;
    return quit.report(QApplication::exec());
}
