// A position as text is exactly seven lines of seven tokens: what is written
// is that text to the character, and what is read is refused when it is
// anything else, so that a fixture with a token too many or a mistyped die
// fails where it is written instead of testing another position.

#include "TestDoubles.h"

#include <string>

namespace tarvok::test {
namespace {

TEST(PositionText, IsWrittenAsSevenLinesOfSevenTokens) {
    GameState s;
    appendDie(s, Side::Black, die(1, 5, 3, 2, 4, at("A7")));
    appendDie(s, Side::White, die(6, 5, 4, 2, 3, at("C5")));
    appendDie(s, Side::White, die(1, 4, 5, 3, 2, at("G1")));
    EXPECT_EQ(formatPosition(s), "..... ..... ..... ..... ..... ..... B1532\n"
                                 "..... ..... ..... ..... ..... ..... .....\n"
                                 "..... ..... ..... ..... W6542 ..... .....\n"
                                 "..... ..... ..... ..... ..... ..... .....\n"
                                 "..... ..... ..... ..... ..... ..... .....\n"
                                 "..... ..... ..... ..... ..... ..... .....\n"
                                 "W1453 ..... ..... ..... ..... ..... .....\n");
}

TEST(PositionText, AnythingButFortyNineTokensOfDiceOrEmptyNodesIsRefused) {
    const std::string empty = position({});
    ASSERT_TRUE(parsePosition(empty).has_value());
    const std::string eightWhite = rows({
        "W1453 W1453 W1453 W1453 W1453 W1453 W1453",
        "W1453 ..... ..... ..... ..... ..... .....",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... ..... ..... ..... ..... .....",
    });
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"a token too many", empty + " ....."},
        {"a die too many", empty + " W1453"},
        {"a token too few", empty.substr(0, empty.size() - 6)},
        {"a side that is neither W nor B", position({{"D4", "X1453"}})},
        {"a face of 0", position({{"D4", "W0453"}})},
        {"a face of 7", position({{"D4", "W1753"}})},
        {"a token of four characters", position({{"D4", "W145"}})},
        {"a token of six characters", position({{"D4", "W14532"}})},
        {"eight dice of one side", eightWhite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(parsePosition(c.text).has_value()) << c.text;
    }
}

} // namespace
} // namespace tarvok::test
