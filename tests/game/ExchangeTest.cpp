#include "TestDoubles.h"

#include <string>

namespace tarvok::test {
namespace {

using ExchangeTest = GameTest;

// Black's only die on A7 is blocked by white dice on C7, A3 and G6; white's
// die on B6 is blocked too, but white is to move.
const std::string blackStartBlocked = rows({
    "..... ..... W3156 ..... ..... ..... B1532",
    "..... W5146 ..... ..... ..... W6235 .....",
    "..... ..... ..... ..... ..... ..... W1532",
    "..... ..... ..... ..... ..... ..... .....",
    "..... ..... ..... ..... ..... ..... .....",
    "..... ..... ..... ..... ..... ..... .....",
    "..... ..... ..... ..... ..... W2413 .....",
});

TEST_F(ExchangeTest, BlockedDieOfTheSideThatMovedChangesSides) {
    setPosition(blackStartBlocked, White);
    GameState expected = state();
    const Die black = game.BlackDice[1];

    game.ExchangePieces();

    // Black's last die goes: black holds nothing, every slot free.
    expected.BlackDice[1] = Die{};
    expected.BlackCount = 0;
    appendDie(expected, White, black);
    EXPECT_EQ(state(), expected);
    EXPECT_EQ(game.WhiteDice[6], die(1, 5, 3, 2, 4, at("A7")));
    EXPECT_EQ(log, EventLog{info("Schwarzer WürfelA 7 wird ausgetauscht.")});
    EXPECT_TRUE(game.isConsistent());
}

TEST_F(ExchangeTest, OnlyTheSideThatMovedIsExamined) {
    setPosition(blackStartBlocked, White);
    game.BlackDice[1] = Die{}; // without black's die, B6 is still blocked
    game.BlackCount = 0;
    game.Board(7, 1) = Empty;
    const GameState before = state();

    game.ExchangePieces(); // white to move: black's (no) dice are examined
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(log.empty()) << testing::PrintToString(log);

    game.SideToMove = Black;
    game.ExchangePieces();
    EXPECT_EQ(log, EventLog{info("Weißer WürfelB 6 wird ausgetauscht.")});
    EXPECT_EQ(game.BlackCount, 1);
    EXPECT_EQ(game.BlackDice[1], die(6, 2, 3, 5, 4, at("B6")));
    EXPECT_EQ(game.WhiteCount, 4);
    EXPECT_TRUE(game.isConsistent());
}

TEST_F(ExchangeTest, PassWithNoBlockedDieChangesNothing) {
    random.push({0.25, 0.5});
    game.ThrowDice();
    for (std::int16_t side : {White, Black}) {
        game.SideToMove = side;
        const GameState before = state();
        log.clear();
        game.ExchangePieces();
        EXPECT_EQ(state(), before);
        EXPECT_TRUE(log.empty()) << testing::PrintToString(log);
    }
}

// White (just moved) holds, in slot order: A2 (can move), G6, D7 (blocked),
// C6 (can move), F7 (blocked). Black holds four and so receives its seventh.
TEST_F(ExchangeTest, BlockedDiceGoInSlotOrderAndBothListsStayCompact) {
    setPosition(rows({
                    "..... W3621 ..... ..... ..... ..... .....",
                    "..... ..... ..... ..... ..... ..... .....",
                    "..... ..... ..... ..... ..... W1245 .....",
                    "..... ..... B1324 ..... ..... ..... W1532",
                    "..... ..... ..... ..... ..... B2364 .....",
                    "..... ..... ..... B6542 ..... ..... W1245",
                    "..... ..... ..... ..... ..... W3215 B3156",
                }),
                Black);
    const Die a2 = game.WhiteDice[1];
    const Die c6 = game.WhiteDice[2];
    const Die d7 = game.WhiteDice[3];
    const Die f7 = game.WhiteDice[4];
    const Die g6 = game.WhiteDice[5];
    ASSERT_EQ(g6.Pos, at("G6"));
    game.WhiteDice[2] = g6;
    game.WhiteDice[3] = d7;
    game.WhiteDice[4] = c6;
    game.WhiteDice[5] = f7;
    GameState expected = state();

    game.ExchangePieces();

    EXPECT_EQ(log, (EventLog{
                       info("Weißer WürfelG 6 wird ausgetauscht."),
                       info("Weißer WürfelD 7 wird ausgetauscht."),
                       info("Weißer WürfelF 7 wird ausgetauscht."),
                       plain(BlackWins),
                   }));
    expected.WhiteDice.clear();
    expected.WhiteDice[1] = a2;
    expected.WhiteDice[2] = c6;
    expected.WhiteCount = 2;
    appendDie(expected, Black, g6);
    appendDie(expected, Black, d7);
    appendDie(expected, Black, f7);
    EXPECT_EQ(state(), expected);
    EXPECT_EQ(game.BlackCount, 7);
    EXPECT_EQ(game.SideToMove, Black) << "the exchange does not pass the turn";
    EXPECT_TRUE(game.isConsistent());
}

// White holds six; black's dice on A7 and C2 are both blocked. The first
// makes white's seventh; the second has nowhere to go and stays black.
TEST_F(ExchangeTest, ReceivingSideHoldingSevenGetsNoEighthDie) {
    setPosition(rows({
        "..... ..... W3156 ..... ..... ..... B1532",
        "..... W5146 ..... ..... ..... W6235 .....",
        "..... B3156 ..... ..... ..... ..... W1532",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... W1324 ..... ..... ..... .....",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... ..... ..... ..... W2413 .....",
    }));
    ASSERT_EQ(game.WhiteCount, 6);
    ASSERT_EQ(game.BlackDice[2].Pos, at("C2"));
    GameState expected = state();
    const Die a7 = game.BlackDice[1];
    const Die c2 = game.BlackDice[2];

    game.ExchangePieces();

    EXPECT_EQ(log, (EventLog{info("Schwarzer WürfelA 7 wird ausgetauscht."), plain(WhiteWins)}));
    expected.BlackDice[1] = c2;
    expected.BlackDice[2] = Die{};
    expected.BlackCount = 1;
    appendDie(expected, White, a7);
    EXPECT_EQ(state(), expected);
    EXPECT_TRUE(game.isConsistent());
}

TEST_F(ExchangeTest, DieBlockedByItsOwnMoveChangesSidesAtOnce) {
    // White's die on A6 moves T to D2, where E2, D7 and G5 are all taken.
    setPosition(rows({
        "..... ..... ..... ..... ..... W4512 .....",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... ..... ..... ..... ..... B3156",
        "..... B1532 ..... W5463 ..... ..... .....",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... B4265 ..... W5146 ..... .....",
    }));
    const Die e4 = game.WhiteDice[2];
    const Die g5 = game.WhiteDice[3];

    game.MakeMove(6, 1, Face::Top);

    EXPECT_EQ(log,
              (EventLog{redraw(), sideShown(Black), info("Weißer WürfelD 2 wird ausgetauscht.")}));
    EXPECT_EQ(game.BlackCount, 4);
    EXPECT_EQ(game.BlackDice[4], die(4, 6, 5, 1, 2, at("D2")));
    EXPECT_EQ(game.Board(2, 4), Black);
    EXPECT_EQ(game.Board(6, 1), Empty);
    EXPECT_EQ(game.WhiteCount, 2);
    EXPECT_EQ(game.WhiteDice[1], e4);
    EXPECT_EQ(game.WhiteDice[2], g5);
    EXPECT_EQ(game.WhiteDice[3], Die{});
    EXPECT_EQ(game.SideToMove, Black);
    EXPECT_TRUE(game.isConsistent());
}

TEST_F(ExchangeTest, RemoveDieClosesTheGapAndClearsTheLastSlot) {
    setPosition(rows({
        "W1532 ..... ..... ..... ..... ..... B1532",
        "..... W2136 ..... ..... ..... ..... .....",
        "..... ..... W3156 ..... ..... ..... .....",
        "..... ..... ..... W4126 ..... ..... .....",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... ..... ..... ..... ..... .....",
    }));
    const Die first = game.WhiteDice[1];
    const Die third = game.WhiteDice[3];
    const Die fourth = game.WhiteDice[4];

    game.RemoveDie(White, 2);

    EXPECT_EQ(game.WhiteCount, 3);
    EXPECT_EQ(game.WhiteDice[1], first);
    EXPECT_EQ(game.WhiteDice[2], third);
    EXPECT_EQ(game.WhiteDice[3], fourth);
    EXPECT_EQ(game.WhiteDice[4], Die{});
    EXPECT_EQ(game.BlackCount, 1);
}

} // namespace
} // namespace tarvok::test
