// Qt's own reading of a command line, as the tests' oracle: makes the
// application object as the game does, and prints what Qt left of the
// arguments, each followed by a NUL. With QT_LEAVES_LIBRARIES set it prints
// instead the Qt libraries and plugins loaded by then, one path a line:
// the readers of the line are among them.

#include <QApplication>

#include <link.h>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("QT_LEAVES_LIBRARIES")) {
        dl_iterate_phdr(
            [](dl_phdr_info* info, std::size_t, void*) {
                if (std::strstr(info->dlpi_name, "Qt6") || std::strstr(info->dlpi_name, "/qt6/")) {
                    std::printf("%s\n", info->dlpi_name);
                }
                return 0;
            },
            nullptr);
        return 0;
    }
    for (int i = 1; i < argc; ++i) {
        std::fputs(argv[i], stdout);
        std::fputc('\0', stdout);
    }
    return 0;
}
