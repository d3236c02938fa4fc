// The notation is what every other test builds its positions from, so it
// gets a few checks of its own.

#include "TestDoubles.h"

#include <string>

namespace tarvok::test {
namespace {

// Lines run from row A to row G, tokens from column 1 to 7. A token gives colour, top, north, east
// and south; west is left out, being 7 minus east, so W1453 has 2 to the west.
const std::string sample = rows({
    "..... ..... ..... ..... ..... ..... B1532",
    "..... ..... ..... ..... ..... ..... .....",
    "..... ..... ..... ..... W6542 ..... .....",
    "..... ..... ..... ..... ..... ..... .....",
    "..... B3156 ..... ..... ..... ..... .....",
    "..... ..... ..... ..... ..... ..... .....",
    "W1453 ..... ..... ..... ..... ..... .....",
});

// Reading order decides the slots: the black die on A7 gets slot 1 and the one on E2 slot 2.
TEST(NotationTest, TokensBecomeDiceInReadingOrder) {
    const std::optional<GameState> parsed = parsePosition(sample);
    ASSERT_TRUE(parsed.has_value());
    const GameState& s = *parsed;

    GameState expected;
    appendDie(expected, Side::Black, die(1, 5, 3, 2, 4, at("A7")));
    appendDie(expected, Side::White, die(6, 5, 4, 2, 3, at("C5")));
    appendDie(expected, Side::Black, die(3, 1, 5, 6, 2, at("E2")));
    appendDie(expected, Side::White, die(1, 4, 5, 3, 2, at("G1")));
    expected.SideToMove = Side::White;
    EXPECT_EQ(s, expected);
    EXPECT_TRUE(s.isConsistent());
}

TEST(NotationTest, FormatThenParseGivesTheSameState) {
    const std::optional<GameState> parsed = parsePosition(sample);
    // Needed before the comparison below, because two failed parses would be equal as empty
    // optionals.
    ASSERT_TRUE(parsed.has_value());
    const std::string text = formatPosition(*parsed);
    EXPECT_EQ(parsePosition(text), parsed) << text;
}

TEST(NotationTest, TextThatIsNoPositionIsRejected) {
    EXPECT_FALSE(parsePosition("not a position").has_value());
    EXPECT_FALSE(parsePosition("").has_value());
}

} // namespace
} // namespace tarvok::test
