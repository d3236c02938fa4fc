// Qt's own reading of a command line, as the tests' oracle: makes the
// application object as the game does, and prints what Qt left of the
// arguments, each followed by a NUL.

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    for (int i = 1; i < argc; ++i) {
        std::fputs(argv[i], stdout);
        std::fputc('\0', stdout);
    }
    return 0;
}
