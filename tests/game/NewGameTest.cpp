/*
 * Checks how a game is set up: ThrowDice turns two random values into starting numbers, puts one
 * die per side on G1 and A7 and decides who begins, and AddDie appends further dice. Random values
 * are queued before ThrowDice runs, white's first, so the outcome is known in advance. Whole
 * states are compared with ones built by freshState or appendDie, which also catches anything left
 * over from an earlier position.
 */
#include "TestDoubles.h"

#include <cmath>

namespace tarvok::test {
namespace {

// The start orientation of a starting number: top 1, the number south.
Die startingDie(int number, Node pos) {
    // The number faces south, so north shows 7 minus it: number 3 has 4 to the north, 5 to the
    // east and 2 to the west.
    switch (number) {
    case 2:
        return die(1, 5, 3, 2, 4, pos);
    case 3:
        return die(1, 4, 5, 3, 2, pos);
    case 4:
        return die(1, 3, 2, 4, 5, pos);
    case 5:
        return die(1, 2, 4, 5, 3, pos);
    }
    // Reported as a failure of the running test; the empty die lets the function return, and the
    // test goes on.
    ADD_FAILURE() << "No starting number: " << number;
    return {};
}

// Exactly the two starting dice, each on its start node.
GameState freshState(int whiteNumber, int blackNumber, Side side) {
    GameState s;
    appendDie(s, Side::White, startingDie(whiteNumber, at("G1")));
    appendDie(s, Side::Black, startingDie(blackNumber, at("A7")));
    // A default GameState has black to move, so the side must be set for white to begin.
    s.SideToMove = side;
    return s;
}

using NewGameTest = GameTest;

TEST_F(NewGameTest, StateBeforeTheFirstGameIsEmpty) {
    EXPECT_EQ(state(), GameState{});
    for (int row = 1; row <= BoardSize; ++row) {
        for (int column = 1; column <= BoardSize; ++column) {
            EXPECT_EQ(game.state().Board(column, row), Empty) << column << "," << row;
        }
    }
    EXPECT_EQ(game.state().WhiteCount, 0);
    EXPECT_EQ(game.state().BlackCount, 0);
    EXPECT_EQ(game.state().SideToMove, Side::Black);
    EXPECT_TRUE(game.state().isConsistent());
}

TEST_F(NewGameTest, StartingNumberIsIntegerPartOfFourRPlusTwo) {
    struct Case {
        double r;
        int number;
    };
    // Values just below a step must not slip over it. For the double next below 0.25, 4r is 1 -
    // 2^-53, and adding 2 in double arithmetic rounds to exactly 3, although the number must be 2.
    // Cutting 4r down to an integer before adding 2 keeps the step in place: 0 + 2 = 2. The range
    // of r ends below 1, so 5 is the highest number.
    const Case cases[] = {
        {0.0, 2}, {std::nextafter(0.25, 0.0), 2}, {0.25, 3}, {std::nextafter(0.5, 0.0), 3},
        {0.5, 4}, {std::nextafter(0.75, 0.0), 4}, {0.75, 5}, {std::nextafter(1.0, 0.0), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "r = " << std::hexfloat << c.r);
        // Same value for both sides, so white begins.
        random.push({c.r, c.r});
        // The same game is thrown again for the next value, so each throw also has to clear away
        // the one before.
        game.ThrowDice();
        EXPECT_EQ(state(), freshState(c.number, c.number, Side::White));
        EXPECT_TRUE(game.state().isConsistent());
    }
}

// 0.0 gives 2 and 0.75 gives 5, so drawing in the other order would swap the two numbers.
TEST_F(NewGameTest, WhiteNumberIsDrawnBeforeBlack) {
    random.push({0.0, 0.75});
    game.ThrowDice();
    EXPECT_EQ(random.drawn(), 2u);
    EXPECT_EQ(game.state().WhiteDice[1], startingDie(2, at("G1")));
    EXPECT_EQ(game.state().BlackDice[1], startingDie(5, at("A7")));
}

TEST_F(NewGameTest, BlackBeginsOnlyWithAStrictlyGreaterNumber) {
    struct Case {
        int white;
        int black;
        Side begins;
    };
    const Case cases[] = {
        {2, 2, Side::White}, {3, 3, Side::White}, {5, 5, Side::White}, {3, 2, Side::White},
        {5, 4, Side::White}, {2, 3, Side::Black}, {4, 5, Side::Black}, {2, 5, Side::Black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "white " << c.white << ", black " << c.black);
        log.clear();
        // (n - 2) / 4 is the smallest value that gives the number n: 3 comes from 0.25 and 5 from
        // 0.75. These quarters are exact in binary.
        random.push({(c.white - 2) / 4.0, (c.black - 2) / 4.0});
        game.ThrowDice();
        EXPECT_EQ(game.state().SideToMove, c.begins);
        // One indicator update and nothing else: the caller redraws.
        EXPECT_EQ(log, EventLog{sideShown(c.begins)});
    }
}

TEST_F(NewGameTest, NewGameMidGameLeavesExactlyAFreshState) {
    setPosition(rows({
                    "B2364 ..... W1453 ..... ..... ..... B1532",
                    "..... W4265 ..... ..... ..... B6235 .....",
                    "..... ..... ..... B3215 ..... ..... .....",
                    "W5146 ..... ..... ..... ..... ..... W2136",
                    "..... ..... B1324 ..... ..... ..... .....",
                    "..... ..... ..... ..... W6542 ..... .....",
                    "..... ..... ..... ..... ..... ..... W1245",
                }),
                Side::Black);
    // 4 * 0.3 is 1.2, cut to 1, which gives white 3; 0.1 gives black 2. White therefore begins,
    // although the old position had black to move.
    random.push({0.3, 0.1});
    game.ThrowDice();
    EXPECT_EQ(state(), freshState(3, 2, Side::White));
}

// The column and row passed in replace the node the die carries: it comes in with G1 and is stored
// on A1, while the caller's die keeps G1.
TEST_F(NewGameTest, AddDieAppendsACopyOnTheGivenNode) {
    random.push({0.0, 0.0});
    game.ThrowDice();
    const Die given = die(1, 4, 5, 3, 2, at("G1"));
    const Die before = given;
    GameState expected = state();
    log.clear();

    game.AddDie(given, 1, 1, Side::Black);

    appendDie(expected, Side::Black, die(1, 4, 5, 3, 2, at("A1")));
    EXPECT_EQ(state(), expected);
    EXPECT_EQ(game.state().BlackCount, 2);
    EXPECT_EQ(game.state().Board(1, 1), cellOf(Side::Black));
    EXPECT_EQ(game.state().BlackDice[2], die(1, 4, 5, 3, 2, at("A1")));
    EXPECT_EQ(given, before);
    EXPECT_TRUE(log.empty()) << "AddDie neither draws nor shows anything";
}

// Nodes 2,6 and 5,2 would reveal a mix-up of column and row, which 4,4 cannot.
TEST_F(NewGameTest, AddDieTakesTheFirstFreeSlotInOrderOfAdding) {
    random.push({0.5, 0.5});
    game.ThrowDice();
    const Die first = die(3, 1, 5, 6, 2);
    const Die second = die(6, 2, 3, 5, 4);
    game.AddDie(first, 4, 4, Side::White);
    game.AddDie(second, 2, 6, Side::White);
    game.AddDie(second, 5, 2, Side::Black);

    EXPECT_EQ(game.state().WhiteCount, 3);
    EXPECT_EQ(game.state().WhiteDice[1], startingDie(4, at("G1")));
    EXPECT_EQ(game.state().WhiteDice[2], die(3, 1, 5, 6, 2, Node{4, 4}));
    EXPECT_EQ(game.state().WhiteDice[3], die(6, 2, 3, 5, 4, Node{2, 6}));
    EXPECT_EQ(game.state().WhiteDice[4], Die{});
    EXPECT_EQ(game.state().BlackCount, 2);
    EXPECT_EQ(game.state().BlackDice[2], die(6, 2, 3, 5, 4, Node{5, 2}));
    EXPECT_EQ(game.state().Board(2, 6), cellOf(Side::White));
    EXPECT_EQ(game.state().Board(5, 2), cellOf(Side::Black));
    EXPECT_EQ(game.state().SideToMove, Side::White) << "AddDie leaves the turn alone";
    EXPECT_TRUE(game.state().isConsistent());
}

// A side has room for seven dice. An eighth is dropped without a trace: neither the count nor the
// board may change.
TEST_F(NewGameTest, AddDieOnASideHoldingSevenChangesNothing) {
    setPosition(whiteHoldsSeven());
    ASSERT_EQ(game.state().WhiteCount, 7);
    const GameState before = state();

    game.AddDie(die(1, 5, 3, 2, 4), 7, 7, Side::White);

    EXPECT_EQ(state(), before);
    EXPECT_TRUE(game.state().isConsistent());
}

} // namespace
} // namespace tarvok::test
