// A platform named with options ("xcb:OPTIONS") is still X11 tried first:
// the X11 aliases of the first window's settings go with it, as Qt takes
// them. Qt is the oracle, as for every line: a helper prints what it left.

#include "RunProgram.h"
#include "XServer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PlatformWithOptions, KeepsTheX11AliasesOfTheFirstWindow) {
    static const XServer server;
    ASSERT_FALSE(server.display().empty()) << "no X server";
    const std::vector<std::string> onX11 = {"DISPLAY=" + server.display()};
    for (const char* alias : {"-title", "-geometry", "-icon"}) {
        SCOPED_TRACE(alias);
        const std::string value = std::string(alias) == "-geometry" ? "900x650" : "Tarvok";
        const std::vector<std::string> line = {"-platform", "xcb:nograb", alias, value};

        const Outcome qt = runProgram(TARVOK_QT_LEAVES, line, onX11);
        ASSERT_EQ(qt.exitCode, 0) << qt.err;
        EXPECT_EQ(qt.out, "") << "Qt takes the whole line";

        std::vector<std::string> asked = {"--version"};
        asked.insert(asked.end(), line.begin(), line.end());
        const Outcome version = runProgram(TARVOK_PROGRAM, asked);
        EXPECT_EQ(version.exitCode, 0) << version.err;
        EXPECT_EQ(version.out, "Tarvok " TARVOK_VERSION "\n");

        const Outcome game = runProgram(TARVOK_PROGRAM, line, onX11);
        EXPECT_TRUE(game.windowPainted) << game.err;
    }
}

} // namespace
