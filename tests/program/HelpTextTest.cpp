// The help, word for word and column by column, as a console shows it:
// the game's own options, and with --help-all every Qt option with its value
// and what it does, the meanings in one column.

#include "RunProgram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Holds the program's help output to an exact text. The text comes in two pieces, the game's own
// help and the Qt options, and the test joins them as each argument list asks, runs the program
// and compares all it printed. A changed blank, umlaut or line end is enough to fail, so the
// program's wording and these pieces have to change together.
const std::string GameHelp =
    "Aufruf: tarvok [QT-OPTION ...] [--]\n"
    "        tarvok -h | --help | --help-all | -v | --version\n"
    "\n"
    "Tarvok, ein Würfel-Brettspiel für zwei Spieler an einem Bildschirm.\n"
    "Gespielt wird mit der Maus oder mit der Tastatur: F6 führt auf das Brett.\n"
    "Das Spiel liest und schreibt keine Dateien.\n"
    "\n"
    "Optionen:\n"
    "  -h, --help     zeigt diese Hilfe\n"
    "  --help-all     zeigt dazu die Optionen, die jedes Qt-Programm kennt\n"
    "  -v, --version  zeigt die Version\n";

// Begins with a line end because it is appended to GameHelp, which leaves one blank line between
// the two lists. The meanings start after 32 characters; an entry too long for that, such as the
// one for -stylesheet, puts its meaning on a line of its own, indented by 32 blanks. Where a
// literal ends in "unter " and the next starts with "X11", the break is only in the source: the
// program prints one line.
const std::string QtOptionsHelp =
    "\n"
    "Qt-Optionen, jede auch mit zwei Strichen (etwa --reverse):\n"
    "  -platform NAME[:OPTIONEN]     die Plattform des Fensters: xcb, wayland, offscreen, ...\n"
    "  -platformpluginpath PFAD      wo die Plattform-Erweiterungen liegen\n"
    "  -platformtheme NAME           das Aussehen der Plattform, etwa gtk3\n"
    "  -qwindowgeometry GEOMETRIE    Größe und Lage des Fensters, etwa 900x650+10+10\n"
    "  -geometry GEOMETRIE           wie -qwindowgeometry, unter X11\n"
    "  -qwindowtitle TITEL           der Titel des Fensters\n"
    "  -title TITEL                  wie -qwindowtitle, unter X11\n"
    "  -qwindowicon SYMBOL           das Symbol des Fensters\n"
    "  -icon SYMBOL                  wie -qwindowicon, unter X11\n"
    "  -display ANZEIGE              der X-Server, etwa :0 (sonst der aus DISPLAY), unter X11\n"
    "  -name NAME                    der Name, unter dem der X-Server das Programm kennt, unter "
    "X11\n"
    "  -visual NUMMER                das X11-Visual der Fenster, unter X11\n"
    "  -nograb                       nimmt Maus und Tastatur nie für sich allein, unter X11\n"
    "  -dograb                       nimmt sie auch unter einem Debugger für sich allein, unter "
    "X11\n"
    "  -qmljsdebugger WERT, -qmljsdebugger=WERT\n"
    "                                für Qts QML-Debugger (das Spiel hat kein QML)\n"
    "  -plugin NAME                  lädt eine weitere Erweiterung, etwa für Eingabegeräte\n"
    "  -reverse                      ordnet alles von rechts nach links an\n"
    "  -session SITZUNG              für die Sitzungsverwaltung des Desktops\n"
    "  -style STIL, -style=STIL      der Stil der Knöpfe und Menüs, etwa Fusion\n"
    "  -testability                  lädt Qts Bibliothek für Testwerkzeuge\n"
    "  -stylesheet DATEI, -stylesheet=DATEI\n"
    "                                ein Qt-Stylesheet für die Knöpfe und Menüs\n"
    "  -widgetcount                  meldet am Ende, wie viele Bedienelemente es gab\n"
    "  -qdevel                       veraltet, ohne Wirkung\n"
    "  -qdebug                       veraltet, ohne Wirkung\n";

// The last two rows put --help-all behind and in front of the short help, so the longer text has
// to win in either order and not just as the last option.
TEST(HelpText, SaysWordForWordWhatTheGameTakes) {
    const struct {
        std::vector<std::string> arguments;
        std::string printed;
    } cases[] = {
        {{"--help"}, GameHelp},
        {{"--help-all"}, GameHelp + QtOptionsHelp},
        {{"--help", "--help-all"}, GameHelp + QtOptionsHelp}, // the longer wins
        {{"--help-all", "-h"}, GameHelp + QtOptionsHelp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        // No display variable is passed, so the help also has to come without a window system.
        const Outcome run = runProgram(TARVOK_PROGRAM, c.arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // Compares the whole output, so an extra line before or after the help fails as well.
        EXPECT_EQ(run.out, c.printed);
    }
}

} // namespace
