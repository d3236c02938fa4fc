// The shipped program on the window systems a desktop gives it: X11 first
// where X11 and Wayland are both there, Wayland where X11 is not, and one
// German line where neither answers.

#include "Compositor.h"
#include "NoWindowSystem.h"
#include "RunProgram.h"
#include "XServer.h"

#include "app/WindowSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tarvok::DisplayVariables;
using tarvok::Unreached;

// Tests the choice of window system on two levels. Two table tests call tarvok::preferredPlatforms
// and tarvok::noWindowSystemLine directly with made-up values and need no display; the others
// start the program through runProgram and judge its exit code, its output or whether a window was
// painted. Where a real server runs, platformsTried reads from Qt's log which platforms were
// tried, and in what order. An XServer or Compositor is a local of its test, so it must be
// declared before the runs that use its display and lasts until they are over.
const std::string GameProgram = TARVOK_PROGRAM;

// What Qt's log says of the platforms it tries, in order.
std::vector<std::string> platformsTried(const std::string& log) {
    const std::string said = "Attempting to load Qt platform plugin \"";
    std::vector<std::string> tried;
    // Each turn moves past the text it found before searching again, so one log line gives one
    // entry and the order of the log is kept: a log that tries wayland and then xcb gives
    // {"wayland", "xcb"}. A log without the text gives an empty list.
    for (std::size_t at = log.find(said); at != std::string::npos; at = log.find(said, at)) {
        at += said.size();
        // If the closing quote is missing, find gives npos, and the name runs to the end of the
        // log.
        tried.push_back(log.substr(at, log.find('"', at) - at));
    }
    return tried;
}

// One environment entry with three rules. Qt lets a later rule override an earlier one, so *=false
// has to stay first; without qt.qpa.plugin=true the log would lack the lines that platformsTried
// looks for.
const std::string WithPlatformLog = "QT_LOGGING_RULES=*=false\nqt.widgets.painting=true\n"
                                    "qt.qpa.plugin=true";

// The rows fill DisplayVariables by position. A list is expected only where the user chose
// nothing, an X display is named and something points to Wayland: the sway row has only the socket
// name, the row after it only the session type. In the other rows nullopt means that no order of
// the game's own is imposed.
TEST(PlatformChoice, XBeforeWaylandUnlessTheUserChose) {
    const struct {
        const char* name;
        DisplayVariables variables;
        std::optional<std::string> platforms;
    } cases[] = {
        {"GNOME on Wayland, XWayland there", {"", ":0", "wayland-0", "wayland"}, "xcb;wayland"},
        {"sway with XWayland", {"", ":1", "wayland-1", ""}, "xcb;wayland"},
        {"Wayland session type alone", {"", ":0", "", "wayland"}, "xcb;wayland"},
        {"Wayland without XWayland", {"", "", "wayland-0", "wayland"}, std::nullopt},
        {"X11 session", {"", ":0", "", "x11"}, std::nullopt},
        {"no display", {"", "", "", "tty"}, std::nullopt},
        {"chosen: Wayland", {"wayland", ":0", "wayland-0", "wayland"}, std::nullopt},
        {"chosen: both, Wayland first", {"wayland;xcb", ":0", "wayland-0", ""}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tarvok::preferredPlatforms(c.variables), c.platforms);
    }
}

// The rows fill Unreached by position, and the two flags at the end pick the Wayland wording:
// false, true says the compositor does not answer; true, false names the missing package; true,
// true says it does not take the game. The clauses follow the order of the platforms, and
// wayland-egl next to wayland still gives a single Wayland clause. With both display names empty,
// xcb gives the general line, while vnc is named itself.
TEST(NoWindowSystem, TheLineSaysWhatIsMissing) {
    const struct {
        Unreached unreached;
        const char* line;
    } cases[] = {
        {{{"xcb"}, "", "", false, true},
         "tarvok: keine Anzeige gefunden: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt. Das "
         "Spiel braucht eine grafische Sitzung.\n"},
        {{{"xcb"}, ":7", "", false, true},
         "tarvok: keine Anzeige erreicht: der X-Server „:7“ antwortet nicht.\n"},
        {{{"wayland", "xcb"}, "", "wayland-9", false, true},
         "tarvok: keine Anzeige erreicht: der Wayland-Compositor „wayland-9“ antwortet nicht; "
         "kein X-Server (DISPLAY ist nicht gesetzt).\n"},
        {{{"xcb", "wayland"}, ":7", "wayland-9", false, true},
         "tarvok: keine Anzeige erreicht: der X-Server „:7“ antwortet nicht; der "
         "Wayland-Compositor „wayland-9“ antwortet nicht.\n"},
        // Wayland without XWayland, and no qt6-wayland.
        {{{"wayland", "xcb"}, "", "wayland-1", true, false},
         "tarvok: keine Anzeige erreicht: für Wayland fehlt das Paket qt6-wayland; kein "
         "X-Server (DISPLAY ist nicht gesetzt).\n"},
        // A compositor on the default socket, WAYLAND_DISPLAY unset.
        {{{"wayland"}, "", "", true, false},
         "tarvok: keine Anzeige erreicht: für Wayland fehlt das Paket qt6-wayland.\n"},
        {{{"wayland"}, "", "", true, true},
         "tarvok: keine Anzeige erreicht: der Wayland-Compositor „wayland-0“ nimmt das Spiel "
         "nicht an.\n"},
        {{{"xcb"}, "localhost:3", "", false, true},
         "tarvok: keine Anzeige erreicht: der X-Server „localhost:3“ antwortet nicht.\n"},
        {{{"vnc"}, "", "", false, true},
         "tarvok: keine Anzeige erreicht: die Plattform „vnc“ fehlt oder startet nicht.\n"},
        {{{"wayland-egl", "wayland", "xcb"}, ":7", "w", false, true},
         "tarvok: keine Anzeige erreicht: der Wayland-Compositor „w“ antwortet nicht; der "
         "X-Server „:7“ antwortet nicht.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(tarvok::noWindowSystemLine(c.unreached).toStdString(), c.line);
    }
}

// Each run gets just the display variables listed in its call. The expected lines hold only if
// runProgram keeps those of the surrounding session away from the program.
TEST(NoWindowSystem, OneGermanLineAndStatusOne) {
    {
        SCOPED_TRACE("no display at all: over ssh, on a console");
        expectTheOneLine(runProgram(GameProgram, {}),
                         "tarvok: keine Anzeige gefunden: weder DISPLAY noch WAYLAND_DISPLAY ist "
                         "gesetzt. Das Spiel braucht eine grafische Sitzung.\n");
    }
    {
        SCOPED_TRACE("WAYLAND_DISPLAY naming no compositor, and no X");
        expectTheOneLine(
            runProgram(GameProgram, {}, {"WAYLAND_DISPLAY=tarvok-test-no-such-display"}),
            "tarvok: keine Anzeige erreicht: der Wayland-Compositor "
            "„tarvok-test-no-such-display“ antwortet nicht; kein X-Server (DISPLAY ist nicht "
            "gesetzt).\n");
    }
    {
        // No server takes a number this high.
        SCOPED_TRACE("a DISPLAY that does not answer");
        expectTheOneLine(runProgram(GameProgram, {}, {"DISPLAY=:64999"}),
                         "tarvok: keine Anzeige erreicht: der X-Server „:64999“ antwortet "
                         "nicht.\n");
    }
    {
        SCOPED_TRACE("-display naming one that does not answer, over a DISPLAY");
        // The two numbers differ so that the line shows which one was used: :64998 from the
        // option, not :64999 from the environment.
        expectTheOneLine(runProgram(GameProgram, {"-display", ":64998"}, {"DISPLAY=:64999"}),
                         "tarvok: keine Anzeige erreicht: der X-Server „:64998“ antwortet "
                         "nicht.\n");
    }
    {
        // Qt names a platform's options after a colon; the line names the
        // platform, so an X server that does not answer is still said to.
        SCOPED_TRACE("-platform with the platform's options");
        expectTheOneLine(runProgram(GameProgram, {"-platform", "xcb:nodebug"}, {"DISPLAY=:64999"}),
                         "tarvok: keine Anzeige erreicht: der X-Server „:64999“ antwortet "
                         "nicht.\n");
    }
    {
        SCOPED_TRACE("a platform that is not there");
        // No display is set here either, yet the general line is not expected: a platform asked
        // for by name is reported by that name.
        expectTheOneLine(runProgram(GameProgram, {"-platform", "tarvok-test-none"}),
                         "tarvok: keine Anzeige erreicht: die Plattform „tarvok-test-none“ fehlt "
                         "oder startet nicht.\n");
    }
}

// The command line's own answers need no window system and stay as they are.
TEST(NoWindowSystem, TheCommandLineStillAnswersFirst) {
    // No display is given, so a program that looked for its window system first would end with the
    // line about the missing display instead. Status 2 keeps a refused option apart from that
    // failure.
    const Outcome refused = runProgram(GameProgram, {"-x"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.err, "tarvok: unbekannte Option „-x“. tarvok --help zeigt die Optionen.\n");
    EXPECT_EQ(runProgram(GameProgram, {"--version"}).exitCode, 0);
}

TEST(PlatformChoice, XFirstWhereXAndWaylandAreBothThere) {
    const XServer x;
    const Compositor wayland;
    // An empty path means the server did not come up; stopping here keeps that from looking like a
    // wrong choice by the game.
    ASSERT_FALSE(x.display().empty()) << "no X server";
    ASSERT_FALSE(wayland.display().empty()) << "no compositor";
    const Outcome run =
        runProgram(GameProgram, {},
                   {"DISPLAY=" + x.display(), "WAYLAND_DISPLAY=" + wayland.display(),
                    "XDG_SESSION_TYPE=wayland", WithPlatformLog});
    EXPECT_TRUE(run.windowPainted) << run.err;
    // The list must hold xcb and nothing else: {"wayland", "xcb"} would mean that X was only the
    // fallback, although the session type given here speaks for Wayland.
    EXPECT_EQ(platformsTried(run.err), std::vector<std::string>{"xcb"}) << run.err;

    // Chosen by the user, Wayland stays first.
    const Outcome chosen = runProgram(
        GameProgram, {"-platform", "wayland"},
        {"DISPLAY=" + x.display(), "WAYLAND_DISPLAY=" + wayland.display(), WithPlatformLog});
    EXPECT_TRUE(chosen.windowPainted) << chosen.err;
    // The X server is still running, so a lone wayland entry also shows that the game did not fall
    // back to it.
    EXPECT_EQ(platformsTried(chosen.err), std::vector<std::string>{"wayland"}) << chosen.err;
}

TEST(PlatformChoice, WaylandWhereThereIsNoX) {
    const Compositor wayland;
    ASSERT_FALSE(wayland.display().empty()) << "no compositor";
    // Without DISPLAY, preferredPlatforms gives nullopt, as in the table's row for Wayland without
    // XWayland, so the order tried here is Qt's own.
    const Outcome run = runProgram(
        GameProgram, {},
        {"WAYLAND_DISPLAY=" + wayland.display(), "XDG_SESSION_TYPE=wayland", WithPlatformLog});
    EXPECT_TRUE(run.windowPainted) << run.err;
    EXPECT_EQ(platformsTried(run.err), std::vector<std::string>{"wayland"}) << run.err;
}

// Wayland without XWayland on a system without qt6-wayland: the game there
// as a copy whose Qt finds only the X11 platform plugin.
TEST(NoWindowSystem, NamesThePackageWaylandNeeds) {
    const Compositor wayland;
    ASSERT_FALSE(wayland.display().empty()) << "no compositor";
    const ProgramWithoutWayland copy(GameProgram);
    ASSERT_FALSE(copy.path().empty());

    // The compositor does answer in this run, so the line has to blame the package and not the
    // compositor. It is the whole program's counterpart to the table row with wayland-1.
    expectTheOneLine(
        runProgram(copy.path(), {},
                   {"WAYLAND_DISPLAY=" + wayland.display(), "XDG_SESSION_TYPE=wayland"}),
        "tarvok: keine Anzeige erreicht: für Wayland fehlt das Paket qt6-wayland; kein "
        "X-Server (DISPLAY ist nicht gesetzt).\n");
}

} // namespace
