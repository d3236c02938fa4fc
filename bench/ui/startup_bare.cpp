// The baseline: a bare Qt main window of the same size, with a menu bar and
// an empty central widget, up to its first painted frame.

#include "FirstPaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QuitAfterFirstPaint quit;
    app.installEventFilter(&quit);
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    window.resize(877, 597 + window.menuBar()->sizeHint().height());
    window.show();
    return quit.report(QApplication::exec());
}
