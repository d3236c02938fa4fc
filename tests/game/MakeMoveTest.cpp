#include "TestDoubles.h"

#include <string>
#include <utility>
#include <vector>

namespace tarvok::test {
namespace {

// White: starting die (number 3) on G1, whose N/S target C1 holds a black die
// and whose E/W target G6 holds a white one; T reaches the empty F7.
// Black: starting die (number 2) on A7, whose T target G6 is taken.
const std::string crowdedStart = rows({
    "..... ..... ..... ..... ..... ..... B1532",
    "..... ..... ..... ..... ..... ..... .....",
    "B1532 ..... ..... ..... ..... ..... .....",
    "..... ..... ..... ..... ..... ..... .....",
    "..... ..... ..... ..... ..... ..... .....",
    "..... ..... ..... ..... ..... ..... .....",
    "W1453 ..... ..... ..... ..... W2413 .....",
});

// Both sides hold seven dice; no die is blocked, now or after the moves used.
const std::string bothHoldSeven = rows({
    "..... ..... B5463 W5463 ..... ..... .....",
    "..... B6235 B1532 ..... ..... ..... .....",
    "W1532 ..... ..... ..... B2413 ..... .....",
    "..... ..... ..... ..... W6354 B3621 .....",
    "..... ..... ..... ..... ..... ..... B5314",
    "B5463 W3215 W1532 ..... ..... ..... .....",
    "..... ..... ..... ..... ..... W2364 W5314",
});

using MakeMoveTest = GameTest;

struct Refusal {
    std::string_view name;
    std::int16_t side;
    std::string_view node;
    std::string_view letter;
    std::string_view text;
};

TEST_F(MakeMoveTest, RefusalsShowTheirMessageAndChangeNothing) {
    const Refusal cases[] = {
        {"empty node", White, "D4", "N", NoDieHere},
        {"empty node, diagonal", White, "D4", "T", NoDieHere},
        {"empty node, letter outside the five", White, "D4", "X", NoDieHere},
        {"opponent's die", White, "A7", "N", NotYourTurn},
        {"opponent's die with taken target", White, "A7", "T", NotYourTurn},
        {"black to move, white die", Black, "G1", "T", NotYourTurn},
        {"target holds an opponent's die", White, "G1", "N", TargetTaken},
        {"target holds an opponent's die, other letter of the pair", White, "G1", "S", TargetTaken},
        {"target holds an own die", White, "G1", "E", TargetTaken},
        {"black to move, target holds an opponent's die", Black, "A7", "T", TargetTaken},
        {"letter outside the five", White, "G1", "X", TargetTaken},
        {"lower-case letter", White, "G1", "n", TargetTaken},
        {"two letters", White, "G1", "NS", TargetTaken},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        setPosition(crowdedStart, c.side);
        log.clear();
        const GameState before = state();

        game.MakeMove(at(c.node).column, at(c.node).row, c.letter);

        EXPECT_EQ(state(), before);
        // No redraw and no turn indicator update: only the message.
        EXPECT_EQ(log, EventLog{info(c.text)});
    }
}

TEST_F(MakeMoveTest, EmptyLetterDoesNothingAnywhere) {
    setPosition(crowdedStart);
    const GameState before = state();
    for (std::string_view node : {"D4", "G1", "A7", "C1"}) {
        game.MakeMove(at(node).column, at(node).row, "");
    }
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(log.empty());
}

TEST_F(MakeMoveTest, CarriedOutMoveTurnsAndStoresTheDieInItsSlotAndPassesTheTurn) {
    // White dice in slots C4, G1, G6; the middle one moves N to C1.
    setPosition(rows({
        "..... ..... ..... ..... ..... ..... B1532",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... ..... W1453 ..... ..... .....",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... ..... ..... ..... ..... .....",
        "W1453 ..... ..... ..... ..... W2413 .....",
    }));
    GameState expected = state();
    ASSERT_EQ(game.WhiteDice[2].Pos, at("G1"));

    game.MakeMove(1, 7, "N");

    expected.WhiteDice[2] = die(3, 1, 5, 6, 2, at("C1"));
    expected.Board[at("G1")] = Empty;
    expected.Board[at("C1")] = White;
    expected.SideToMove = Black;
    EXPECT_EQ(state(), expected);
    EXPECT_EQ(log, (EventLog{redraw(), sideShown(Black)}));
}

TEST_F(MakeMoveTest, BlackMovesWhenItIsBlacksTurn) {
    setPosition(crowdedStart, Black);
    game.MakeMove(7, 1, "E"); // 1,5,3,2,4 on A7: east 3 wraps to A3
    EXPECT_EQ(game.BlackDice[1], die(4, 5, 1, 2, 6, at("A3")));
    EXPECT_EQ(game.Board(7, 1), Empty);
    EXPECT_EQ(game.Board(3, 1), Black);
    EXPECT_EQ(game.SideToMove, White);
    EXPECT_EQ(log, (EventLog{redraw(), sideShown(White)}));
}

TEST_F(MakeMoveTest, MoveJumpsOverOccupiedNodes) {
    // Every node between G1 and its targets C1 and G6 is taken.
    setPosition(rows({
        "..... ..... ..... ..... ..... ..... B1532",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... ..... ..... ..... ..... .....",
        "B1532 ..... ..... ..... ..... ..... .....",
        "W3156 ..... ..... ..... ..... ..... .....",
        "B1532 ..... ..... ..... ..... ..... W4512",
        "W1453 B2364 W1453 B6235 B1532 ..... .....",
    }));
    for (std::string_view letter : {"N", "W"}) {
        SCOPED_TRACE(letter);
        const GameState start = state();
        game.MakeMove(1, 7, letter);
        EXPECT_EQ(game.Board(1, 7), Empty);
        EXPECT_EQ(game.SideToMove, Black);
        EXPECT_TRUE(dialogs.messages.empty());
        state() = start;
    }
}

TEST_F(MakeMoveTest, WinMessageFollowsEveryMoveWhileASideHoldsSeven) {
    setPosition(whiteHoldsSeven(), Black);
    game.MakeMove(7, 1, "N"); // black's only die, to C7
    EXPECT_EQ(log, (EventLog{redraw(), plain(WhiteWins), sideShown(White)}));

    log.clear();
    game.MakeMove(1, 1, "S"); // white's die on A1, to C1
    EXPECT_EQ(game.Board(1, 3), White);
    EXPECT_EQ(log, (EventLog{redraw(), plain(WhiteWins), sideShown(Black)}));
}

TEST_F(MakeMoveTest, WhiteWinsIsShownBeforeBlackWins) {
    setPosition(bothHoldSeven);
    game.MakeMove(4, 1, "N");
    EXPECT_EQ(log, (EventLog{redraw(), plain(WhiteWins), plain(BlackWins), sideShown(Black)}));

    log.clear();
    game.MakeMove(3, 1, "N");
    EXPECT_EQ(log, (EventLog{redraw(), plain(WhiteWins), plain(BlackWins), sideShown(White)}));
    EXPECT_TRUE(game.isConsistent());
}

// Every follow-up in one move: the offer (redraw, question), the redraw, the
// win messages, the turn indicator, then the exchange and its win message.
TEST_F(MakeMoveTest, FollowUpsRunInTheirFixedOrder) {
    // White's die on F1 moves N to G1 with 1 on top; both corners are free,
    // and No brings white's seventh die in on G7, where E7, G4 and F6 block
    // it, so it goes to black as black's seventh.
    setPosition(rows({
        "..... ..... B4126 ..... ..... ..... .....",
        "..... W4265 ..... W3156 ..... B5314 .....",
        "..... ..... ..... ..... ..... W1245 .....",
        "..... ..... W5146 ..... W6354 ..... B6423",
        "..... ..... ..... ..... ..... ..... B1532",
        "W2641 ..... ..... ..... ..... B3215 .....",
        "..... ..... ..... B2413 ..... ..... .....",
    }));
    dialogs.answers = {Answer::No};

    game.MakeMove(1, 6, "N");

    const std::string question = "Wollen Sie Ihren Würfel oben links einbringen?\r"
                                 "Ja = Oben links\r"
                                 "Nein = Unten rechts\r"
                                 "Abbrechen = Ich verzichte";
    EXPECT_EQ(log, (EventLog{
                       redraw(),
                       asked(AskButtons::YesNoCancel, question),
                       redraw(),
                       plain(WhiteWins),
                       sideShown(Black),
                       info("Weißer WürfelG 7 wird ausgetauscht."),
                       plain(BlackWins),
                   }));
    EXPECT_EQ(game.WhiteCount, 6);
    EXPECT_EQ(game.BlackCount, 7);
    EXPECT_EQ(game.BlackDice[7], die(1, 2, 4, 5, 3, at("G7")));
    EXPECT_EQ(game.WhiteDice[6], die(1, 2, 4, 5, 3, at("G1"))); // F1 was the sixth in reading order
    EXPECT_EQ(game.SideToMove, Black);
    EXPECT_TRUE(game.isConsistent());
}

TEST_F(MakeMoveTest, MoveBeforeTheFirstGameFindsNoDie) {
    for (std::int16_t row = 1; row <= BoardSize; ++row) {
        for (std::int16_t column = 1; column <= BoardSize; ++column) {
            for (std::string_view letter : {"N", "S", "E", "W", "T", "X", ""}) {
                SCOPED_TRACE(testing::Message() << column << "," << row << " " << letter);
                log.clear();
                game.MakeMove(column, row, letter);
                const EventLog expected = letter.empty() ? EventLog{} : EventLog{info(NoDieHere)};
                EXPECT_EQ(log, expected);
            }
        }
    }
    EXPECT_EQ(state(), GameState{});
}

TEST_F(MakeMoveTest, NodeOutsideTheBoardIsIgnoredSilently) {
    const std::pair<std::int16_t, std::int16_t> nodes[] = {
        {0, 1}, {8, 1},     {1, 0},     {1, 8},      {-1, 7},     {7, -1},        {0, 0},
        {8, 8}, {32767, 2}, {2, 32767}, {-32768, 2}, {2, -32768}, {32767, 32767}, {-32768, -32768},
    };
    setPosition(crowdedStart);
    const GameState before = state();
    for (const auto& [column, row] : nodes) {
        for (std::string_view letter : {"N", "S", "E", "W", "T", "X", ""}) {
            SCOPED_TRACE(testing::Message() << column << "," << row << " " << letter);
            game.MakeMove(column, row, letter);
            EXPECT_EQ(state(), before);
            EXPECT_TRUE(log.empty()) << testing::PrintToString(log);
        }
    }
}

} // namespace
} // namespace tarvok::test
