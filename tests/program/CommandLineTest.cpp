// The shipped program's command line, run as a user runs it: with no
// display at all, where only the game's own reading of the line before Qt
// starts can answer, and on an X server, where Qt reads the line too. Qt is
// the oracle of what is Qt's: a helper makes the application object as the
// game does and prints what Qt left of the line.

#include "RunProgram.h"
#include "XServer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

const std::string Program = TARVOK_PROGRAM;
const std::string QtLeaves = TARVOK_QT_LEAVES;
const std::string Version = "Tarvok " TARVOK_VERSION "\n";

// One X server for every case the test process runs.
const std::string& xDisplay() {
    static const XServer server;
    return server.display();
}

std::vector<std::string> onX11() {
    return {"DISPLAY=" + xDisplay()};
}

std::vector<std::string> joined(std::vector<std::string> first,
                                const std::vector<std::string>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// What the helper printed: the arguments Qt left, each followed by a NUL.
std::vector<std::string> leftByQt(const std::string& printed) {
    std::vector<std::string> left;
    std::size_t start = 0;
    for (std::size_t end; (end = printed.find('\0', start)) != std::string::npos; start = end + 1) {
        left.push_back(printed.substr(start, end - start));
    }
    return left;
}

// What the game reads for itself among what Qt leaves.
bool isTheGamesOwn(const std::string& argument) {
    for (const char* own : {"-h", "--help", "--help-all", "-v", "--version", "--"}) {
        if (argument == own) {
            return true;
        }
    }
    return false;
}

enum class Expect { Starts, Option, Argument, MissingValue };

struct Case {
    const char* name;
    std::vector<std::string> arguments; // "{display}" stands for the test's X server
    Expect expect;
    std::string refused = {}; // the first argument not Qt's nor the game's
    std::string shown = {};   // as the refusal shows it, if not as given
    bool qtDecides = true;    // false where the game's own "--" refuses
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

std::string refusal(const Case& c) {
    const std::string shown = c.shown.empty() ? c.refused : c.shown;
    switch (c.expect) {
    case Expect::Option:
        return "tarvok: unbekannte Option „" + shown + "“. tarvok --help zeigt die Optionen.\n";
    case Expect::Argument:
        return "tarvok: unbekanntes Argument „" + shown + "“. tarvok --help zeigt die Optionen.\n";
    case Expect::MissingValue:
        return "tarvok: zur Option „" + shown +
               "“ fehlt der Wert. tarvok --help-all zeigt die Optionen.\n";
    case Expect::Starts:
        break;
    }
    return {};
}

std::vector<std::string> withDisplay(std::vector<std::string> arguments,
                                     const std::string& display) {
    for (std::string& argument : arguments) {
        if (argument == "{display}") {
            argument = display;
        }
    }
    return arguments;
}

const std::string LongArgument = "-" + std::string(100'000, 'a');

const Case Cases[] = {
    {"Nothing", {}, Expect::Starts},
    {"StyleApart", {"-style", "fusion"}, Expect::Starts},
    {"StyleWithEquals", {"-style=fusion"}, Expect::Starts},
    {"StyleWithTwoDashesAndEquals", {"--style=fusion"}, Expect::Starts},
    {"StylesheetWithEquals", {"-stylesheet=/dev/null"}, Expect::Starts},
    {"QmlDebuggerWithEquals", {"-qmljsdebugger=port:3768"}, Expect::Starts},
    {"Switches",
     {"-reverse", "--widgetcount", "-testability", "-qdevel", "-qdebug"},
     Expect::Starts},
    {"PlatformChoices",
     {"-platform", "xcb", "-platformtheme", "none", "-plugin", "none"},
     Expect::Starts},
    {"Session", {"-session", "1_2"}, Expect::Starts},
    {"FirstWindow",
     {"-qwindowtitle", "Tarvok", "-qwindowgeometry", "900x650+10+10", "-qwindowicon", "tarvok"},
     Expect::Starts},
    {"FirstWindowAsX11Says",
     {"-title", "Tarvok", "-geometry", "900x650", "-icon", "tarvok"},
     Expect::Starts},
    {"X11PluginsOwn",
     {"-display", "{display}", "-name", "tarvok", "-visual", "default", "-nograb", "-dograb"},
     Expect::Starts},
    {"ValueThatLooksLikeTheGamesOption", {"-qwindowtitle", "--help"}, Expect::Starts},
    {"PlatformWithoutItsValueAtTheEnd", {"-platform"}, Expect::Starts},
    {"EndOfOptions", {"--"}, Expect::Starts},
    {"EndOfOptionsAsAValue", {"-style", "--"}, Expect::Starts},

    {"UnknownOption", {"-x"}, Expect::Option, "-x"},
    {"UnknownOptionBesideHelp", {"-h", "-x"}, Expect::Option, "-x"},
    {"ArgumentBesideHelp", {"--help", "saved-game.txt"}, Expect::Argument, "saved-game.txt"},
    {"EmptyArgument", {""}, Expect::Argument, ""},
    {"EmptyArgumentBesideHelp", {"--help", ""}, Expect::Argument, ""},
    {"LoneDash", {"-"}, Expect::Argument, "-"},
    {"VersionWithEquals", {"--version=x"}, Expect::Option, "--version=x"},
    {"HelpWithEquals", {"--help=x"}, Expect::Option, "--help=x"},
    {"TitleWithEquals", {"-qwindowtitle=x"}, Expect::Option, "-qwindowtitle=x"},
    {"PlatformWithEquals", {"--platform=xcb"}, Expect::Option, "--platform=xcb"},
    {"ThreeDashes", {"---reverse"}, Expect::Option, "---reverse"},
    {"CapitalLetter", {"-Reverse"}, Expect::Option, "-Reverse"},
    {"StyleWithoutItsValue", {"-style"}, Expect::MissingValue, "-style"},
    // QtCore reads before QtGui: -qmljsdebugger takes x, and -style is last.
    {"StyleLeftLastByCore", {"-style", "-qmljsdebugger", "x"}, Expect::MissingValue, "-style"},
    // QtGui reads before QtWidgets: -style takes "-stylesheet".
    {"StylesheetTakenByStyle", {"-style", "-stylesheet", "x"}, Expect::Argument, "x"},
    // The platform comes first: -platform offscreen is out before
    // -qmljsdebugger looks for its value.
    {"DebuggerLeftLastByPlatform",
     {"-qmljsdebugger", "-platform", "offscreen"},
     Expect::MissingValue,
     "-qmljsdebugger"},
    {"X11AliasOnAnotherPlatform",
     {"-platform", "offscreen", "-title", "x"},
     Expect::Option,
     "-title"},
    {"X11OptionOnAnotherPlatform",
     {"-platform", "offscreen", "-display", "{display}"},
     Expect::Option,
     "-display"},
    {"NotUtf8", {"-\xff\xfe"}, Expect::Option, "-\xff\xfe", "-\uFFFD\uFFFD"},
    {"LineBreak", {"a\nb"}, Expect::Argument, "a\nb", "a\uFFFDb"},
    {"HundredKilobytes",
     {LongArgument},
     Expect::Option,
     LongArgument,
     LongArgument.substr(0, 59) + "\u2026"},
    {"ArgumentAfterEndOfOptions", {"--", "--version"}, Expect::Argument, "--version", {}, false},
    {"QtOptionAfterEndOfOptions", {"--", "-reverse"}, Expect::Argument, "-reverse", {}, false},
};

class CommandLine : public ::testing::TestWithParam<Case> {};

// The first reading, without a display: a line that starts the game asks
// for the version here, so that the game answers before Qt looks for a
// display; a line it refuses is refused here already.
TEST_P(CommandLine, ReadsTheLineAsQtDoes) {
    const Case& c = GetParam();
    ASSERT_FALSE(xDisplay().empty()) << "no X server";

    {
        SCOPED_TRACE("without a display, asked for the version first");
        const Outcome run =
            runProgram(Program, joined({"--version"}, withDisplay(c.arguments, ":0")));
        EXPECT_TRUE(run.finished);
        EXPECT_EQ(run.signal, 0) << run.err;
        EXPECT_FALSE(run.windowPainted);
        if (c.expect == Expect::Starts) {
            EXPECT_EQ(run.exitCode, 0);
            EXPECT_EQ(run.out, Version);
            EXPECT_EQ(run.err, "");
        } else {
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, refusal(c));
        }
    }

    const std::vector<std::string> arguments = withDisplay(c.arguments, xDisplay());
    if (c.qtDecides) {
        SCOPED_TRACE("Qt itself, on the X server");
        const Outcome run = runProgram(QtLeaves, arguments, onX11());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::vector<std::string> notTheGames;
        for (const std::string& argument : leftByQt(run.out)) {
            if (!isTheGamesOwn(argument)) {
                notTheGames.push_back(argument);
            }
        }
        if (c.expect == Expect::Starts) {
            EXPECT_TRUE(notTheGames.empty()) << "Qt leaves " << notTheGames.front();
        } else {
            ASSERT_FALSE(notTheGames.empty()) << "Qt takes " << c.refused;
            EXPECT_EQ(notTheGames.front(), c.refused);
        }
    }

    {
        SCOPED_TRACE("the game on the X server");
        const Outcome run = runProgram(Program, arguments, onX11());
        if (c.expect == Expect::Starts) {
            EXPECT_TRUE(run.windowPainted) << run.err;
            EXPECT_FALSE(run.finished) << "ended with status " << run.exitCode;
            EXPECT_EQ(run.out, "");
        } else {
            EXPECT_TRUE(run.finished);
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_FALSE(run.windowPainted);
            EXPECT_EQ(run.err, refusal(c));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLine, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return info.param.name;
                         });

// Help and version need no display: they answer in a console, over ssh, in
// a package build.
TEST(CommandLineAnswers, HelpAndVersionInGermanWithoutADisplay) {
    const std::string help = "Aufruf: tarvok";
    const std::string qtOptions = "\nQt-Optionen";
    const struct {
        std::vector<std::string> arguments;
        std::vector<std::string> shown;
        std::vector<std::string> notShown;
    } cases[] = {
        {{"--help"},
         {help, "Würfel-Brettspiel", "\nOptionen:\n", "--help-all", "--version"},
         {qtOptions, "Usage:", "Options:"}},
        {{"-h"}, {help}, {qtOptions}},
        {{"--help-all"},
         {help, qtOptions, "-platform NAME", "-style STIL, -style=STIL", "-nograb"},
         {"Usage:", "Options:"}},
        {{"--version", "--help"}, {help}, {}},
        {{"--version"}, {Version}, {help}},
        {{"-v"}, {Version}, {help}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        const Outcome run = runProgram(Program, c.arguments);
        EXPECT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");
        for (const std::string& text : c.shown) {
            EXPECT_NE(run.out.find(text), std::string::npos) << text << " not in\n" << run.out;
        }
        for (const std::string& text : c.notShown) {
            EXPECT_EQ(run.out.find(text), std::string::npos) << text << " in\n" << run.out;
        }
    }
}

// Where Qt tries Wayland before X11 (the user's choice: the game puts X11
// first where there is one), only the platform that starts knows whether
// X11's options are taken: the first reading leaves such a line to Qt.
// Here Wayland is not there, and X11 takes -nograb.
TEST(CommandLineAnswers, LeavesToQtWhatOnlyThePlatformItFindsCanJudge) {
    ASSERT_FALSE(xDisplay().empty()) << "no X server";
    const std::vector<std::string> noWayland = {"WAYLAND_DISPLAY=tarvok-test-no-such-display",
                                                "QT_QPA_PLATFORM=wayland;xcb"};
    const Outcome run = runProgram(Program, {"-nograb"}, joined(onX11(), noWayland));
    EXPECT_TRUE(run.windowPainted) << run.err;

    // Refused on either platform: refused before Qt looks for one.
    const Outcome refused = runProgram(Program, {"--version", "-nograb", "-x"}, noWayland);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.err, "tarvok: unbekannte Option „-x“. tarvok --help zeigt die Optionen.\n");
}

} // namespace
