// The shipped program's command line, run as a user runs it: with no
// display at all, where only the game's own reading of the line before Qt
// starts can answer, and on an X server, where Qt reads the line too. Qt is
// the oracle of what is Qt's: a helper makes the application object as the
// game does and prints what Qt left of the line.

#include "Compositor.h"
#include "RunProgram.h"
#include "XServer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <sstream>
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
    // Qt finds the platform plugin by its name in any case, and X11's plugin
    // reads the line then; the aliases of the first window's settings go by
    // the name as written.
    {"PlatformInCapitals",
     {"-platform", "XCB", "-display", "{display}", "-nograb"},
     Expect::Starts},
    {"X11AliasBesidePlatformInCapitals",
     {"-platform", "XCB", "-title", "x"},
     Expect::Option,
     "-title"},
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

// The same line where Wayland is there and starts: Wayland leaves X11's
// options, and the game, once Qt has started, refuses what is left.
TEST(CommandLineAnswers, RefusesWhatThePlatformItFindsLeaves) {
    const Compositor wayland;
    ASSERT_FALSE(wayland.display().empty()) << "no compositor";
    // Qt 6.4's Wayland plugin leaves a few of libwayland's proxies behind
    // when the application ends; the sanitized build would count them.
    QTemporaryDir folder;
    const QString leaks = folder.filePath(QStringLiteral("wayland.supp"));
    std::ofstream(leaks.toStdString()) << "leak:libwayland-client.so\n";
    const Outcome run =
        runProgram(Program, {"-nograb"},
                   {"WAYLAND_DISPLAY=" + wayland.display(), "QT_QPA_PLATFORM=wayland;xcb",
                    "LSAN_OPTIONS=print_suppressions=0:suppressions=" + leaks.toStdString()});
    EXPECT_TRUE(run.finished) << "still running after its first paint";
    EXPECT_FALSE(run.windowPainted);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "tarvok: unbekannte Option „-nograb“. tarvok --help zeigt die Optionen.\n");
}

// Every option Qt 6.4 takes, each with a value Qt accepts where it takes
// one (an unknown platform or an X server that does not answer ends the
// program), and "x" for a switch. Held against what Qt's own libraries
// take, and against the options the game's help lists.
struct QtOption {
    const char* name;
    const char* value;
};

void PrintTo(const QtOption& option, std::ostream* os) {
    *os << option.name;
}

const QtOption QtOptions[] = {
    {"platform", "xcb"},
    {"platformpluginpath", "/"},
    {"platformtheme", "none"},
    {"qwindowgeometry", "900x650+10+10"},
    {"geometry", "900x650+10+10"},
    {"qwindowtitle", "Tarvok"},
    {"title", "Tarvok"},
    {"qwindowicon", "tarvok"},
    {"icon", "tarvok"},
    {"display", "{display}"},
    {"name", "tarvok"},
    {"visual", "default"},
    {"nograb", "x"},
    {"dograb", "x"},
    {"qmljsdebugger", "port:3768"},
    {"plugin", "none"},
    {"reverse", "x"},
    {"session", "1_2"},
    {"style", "fusion"},
    {"testability", "x"},
    {"stylesheet", "/dev/null"},
    {"widgetcount", "x"},
    {"qdevel", "x"},
    {"qdebug", "x"},
};

std::string sampleValue(const std::string& name) {
    for (const QtOption& option : QtOptions) {
        if (name == option.name) {
            return withDisplay({option.value}, xDisplay()).front();
        }
    }
    return "x";
}

// What Qt leaves of a line on the test's X server: its own options out.
// Qt may also end the program itself, when the window system cannot use
// a value (no such platform, no such display).
struct QtReading {
    bool endedByQt = false;
    std::vector<std::string> left;
};

QtReading qtReads(const std::vector<std::string>& arguments) {
    const Outcome run = runProgram(QtLeaves, arguments, onX11());
    return {run.exitCode != 0, leftByQt(run.out)};
}

std::vector<std::string> qtLeaves(const std::vector<std::string>& arguments) {
    const QtReading reading = qtReads(arguments);
    EXPECT_FALSE(reading.endedByQt) << "Qt ended on this line";
    return reading.left;
}

// The names of the options the game's help lists among Qt's.
std::set<std::string> optionsInTheHelp() {
    const Outcome run = runProgram(Program, {"--help-all"});
    std::istringstream lines(run.out.substr(std::min(run.out.find("Qt-Optionen"), run.out.size())));
    std::set<std::string> names;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("  -", 0) == 0) {
            names.insert(line.substr(3, line.find_first_of(" ,", 3) - 3));
        }
    }
    return names;
}

// The names of every string in a library that reads like an option, as
// Qt's readers compare them: "-name" or "-name=".
void addOptionLikeStrings(const std::string& library, std::set<std::string>& names) {
    std::ifstream file(library, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    EXPECT_FALSE(bytes.empty()) << "cannot read " << library;
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = std::min(bytes.find('\0', start), bytes.size());
        if (bytes[start] != '-') {
            start = end + 1;
            continue;
        }
        std::string text = bytes.substr(start, end - start);
        start = end + 1;
        if (text.back() == '=') {
            text.pop_back();
        }
        if (text.size() >= 3 && text[0] == '-' &&
            text.find_first_not_of("abcdefghijklmnopqrstuvwxyz", 1) == std::string::npos) {
            names.insert(text.substr(1));
        }
    }
}

// The options are found where Qt keeps them: every option-like string of
// the libraries that read the line, the X11 plugin's included, is tried on
// Qt itself, apart from its value and with "=". An option that a new Qt
// reads and the game does not, or one the game still takes and Qt no
// longer does, fails here.
TEST(CommandLineAnswers, TakesExactlyTheOptionsQtTakes) {
    ASSERT_FALSE(xDisplay().empty()) << "no X server";
    const Outcome libraries = runProgram(QtLeaves, {}, joined(onX11(), {"QT_LEAVES_LIBRARIES=1"}));
    std::set<std::string> candidates;
    std::istringstream paths(libraries.out);
    int read = 0;
    for (std::string path; std::getline(paths, path); ++read) {
        addOptionLikeStrings(path, candidates);
    }
    ASSERT_GE(read, 4) << "Qt loaded no X11 plugin:\n" << libraries.out << libraries.err;
    const std::set<std::string> inTheHelp = optionsInTheHelp();
    candidates.insert(inTheHelp.begin(), inTheHelp.end());

    std::set<std::string> takenByQt;
    for (const std::string& name : candidates) {
        const std::string value = sampleValue(name);
        const std::vector<std::string> apart = qtLeaves({"-" + name, value});
        if (apart.empty() || apart.front() != "-" + name ||
            qtLeaves({"-" + name + "=" + value}).empty()) {
            takenByQt.insert(name);
        }
    }
    std::set<std::string> inTheTable;
    for (const QtOption& option : QtOptions) {
        inTheTable.insert(option.name);
    }
    const auto listed = [](const std::set<std::string>& names) {
        std::string text;
        for (const std::string& name : names) {
            text += " " + name;
        }
        return text;
    };
    EXPECT_EQ(inTheHelp, takenByQt)
        << "the help:" << listed(inTheHelp) << "\nQt takes:" << listed(takenByQt);
    EXPECT_EQ(inTheTable, takenByQt)
        << "this test's table:" << listed(inTheTable) << "\nQt takes:" << listed(takenByQt);
}

class QtOptionForms : public ::testing::TestWithParam<QtOption> {};

// An option of each of Qt's readers, in the order Qt asks them: after an
// option that takes a value, each shows whether that option's reader comes
// before it or after it.
const std::vector<std::string> Followers[] = {
    {"-qwindowtitle", "Tarvok"},
    {"-nograb"},
    {"-qmljsdebugger", "port:3768"},
    {"-reverse"},
    {"-widgetcount"},
};

// Each option alone at the end, apart from its value and with "=", with
// one dash and with two, followed by an option of each reader, on X11 and
// on a platform that is not X11: the game, without a display, refuses the
// first argument Qt leaves, and starts where Qt leaves nothing. What Qt
// takes with a value and leaves last without one is refused for its
// missing value.
TEST_P(QtOptionForms, EachFormIsReadAsQtReadsIt) {
    ASSERT_FALSE(xDisplay().empty()) << "no X server";
    const std::string name = GetParam().name;
    const std::string value = sampleValue(name);
    for (const std::vector<std::string>& platform :
         {std::vector<std::string>{}, std::vector<std::string>{"-platform", "offscreen"}}) {
        const bool takesAValue = qtLeaves(joined(platform, {"-" + name, value})).empty();
        std::vector<std::vector<std::string>> forms;
        for (const char* dashes : {"-", "--"}) {
            const std::string option = dashes + name;
            forms.push_back({option});
            forms.push_back({option, value});
            forms.push_back({option + "=" + value});
        }
        for (const std::vector<std::string>& follower : Followers) {
            forms.push_back(joined({"-" + name}, follower));
        }
        for (const std::vector<std::string>& form : forms) {
            const std::vector<std::string> line = joined(platform, form);
            std::string shown;
            for (const std::string& argument : line) {
                shown += " " + argument;
            }
            SCOPED_TRACE("tarvok" + shown);
            const QtReading qt = qtReads(line);
            const Outcome run = runProgram(Program, joined({"--version"}, line));
            if (qt.endedByQt) {
                continue; // the window system judged a value: nothing to hold the game to
            }
            if (qt.left.empty()) {
                EXPECT_EQ(run.exitCode, 0) << run.err;
                EXPECT_EQ(run.out, Version);
                continue;
            }
            const std::string& first = qt.left.front();
            Case expected{"", {}, Expect::Argument, first};
            if ((first == "-" + name || first == "--" + name) && qt.left.size() == 1 &&
                takesAValue) {
                expected.expect = Expect::MissingValue;
            } else if (first.size() > 1 && first[0] == '-') {
                expected.expect = Expect::Option;
            }
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_EQ(run.err, refusal(expected));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Qt64, QtOptionForms, ::testing::ValuesIn(QtOptions),
                         [](const ::testing::TestParamInfo<QtOption>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
