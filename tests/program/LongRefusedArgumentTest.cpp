// A refused argument too long to show whole is cut between two characters,
// also where its characters take two UTF-16 units: the line never shows
// half a character.

#include "RunProgram.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string repeated(int n, const std::string& text) {
    std::string all;
    for (int i = 0; i < n; ++i) {
        all += text;
    }
    return all;
}

TEST(LongRefusedArgument, IsCutBetweenCharacters) {
    const std::string face = "\U0001F600"; // one character, two UTF-16 units
    // Shown as its first 59 units and an ellipsis: a dash and 29 faces,
    // whether the cut falls after a whole face or in the middle of one.
    const struct {
        std::string argument;
        std::string shown;
    } cases[] = {
        {"-" + repeated(100, face), "-" + repeated(29, face)},
        {"--" + repeated(100, face), "--" + repeated(28, face)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        const Outcome run = runProgram(TARVOK_PROGRAM, {c.argument});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, "tarvok: unbekannte Option „" + c.shown +
                               "…“. tarvok --help zeigt die Optionen.\n");
    }
}

} // namespace
