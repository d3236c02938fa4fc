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

// The five faces, a value outside them, and no face.
constexpr std::optional<Face> AllFaceValues[] = {
    Face::North, Face::South, Face::East, Face::West, Face::Top, OutsideTheFive, std::nullopt};

struct Refusal {
    std::string_view name;
    Side side;
    std::string_view node;
    Face face;
    std::string_view text;
};

TEST_F(MakeMoveTest, RefusalsShowTheirMessageAndChangeNothing) {
    const Refusal cases[] = {
        {"empty node", Side::White, "D4", Face::North, NoDieHere},
        {"empty node, diagonal", Side::White, "D4", Face::Top, NoDieHere},
        {"empty node, a value outside the five faces", Side::White, "D4", OutsideTheFive,
         NoDieHere},
        {"opponent's die", Side::White, "A7", Face::North, NotYourTurn},
        {"opponent's die with taken target", Side::White, "A7", Face::Top, NotYourTurn},
        {"black to move, white die", Side::Black, "G1", Face::Top, NotYourTurn},
        {"target holds an opponent's die", Side::White, "G1", Face::North, TargetTaken},
        {"target holds an opponent's die, other letter of the pair", Side::White, "G1", Face::South,
         TargetTaken},
        {"target holds an own die", Side::White, "G1", Face::East, TargetTaken},
        {"black to move, target holds an opponent's die", Side::Black, "A7", Face::Top,
         TargetTaken},
        {"a value outside the five faces", Side::White, "G1", OutsideTheFive, TargetTaken},
        {"a negative value", Side::White, "G1", static_cast<Face>(-1), TargetTaken},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        setPosition(crowdedStart, c.side);
        log.clear();
        const GameState before = state();

        game.MakeMove(at(c.node).column, at(c.node).row, c.face);

        EXPECT_EQ(state(), before);
        // No redraw and no turn indicator update: only the message.
        EXPECT_EQ(log, EventLog{info(c.text)});
    }
}

// The one answer the window, the pointer and a screen reader ask for: what
// a face does, in the order the refusals are checked, and where it lands.
TEST_F(MakeMoveTest, WhatFaceDoesAnswersInTheOrderOfTheRefusals) {
    struct Case {
        const char* name;
        Side side;
        Node node;
        Face face;
        PlayResult result;
        std::optional<Side> dieSide;
        int slot;
        Node target;
    };
    const Case cases[] = {
        {"beyond the edge", Side::White, {0, 7}, Face::East, PlayResult::NoNode, {}, 0, {}},
        {"empty node", Side::White, at("D4"), Face::North, PlayResult::NoDie, {}, 0, {}},
        {"opponent's die, target taken",
         Side::White,
         at("A7"),
         Face::Top,
         PlayResult::NotToMove,
         Side::Black,
         1,
         {}},
        {"own die, target taken", Side::White, at("G1"), Face::South, PlayResult::TargetTaken,
         Side::White, 1, at("C1")},
        {"own die, target free", Side::White, at("G1"), Face::Top, PlayResult::Moves, Side::White,
         1, at("F7")},
        {"the second white die", Side::White, at("G6"), Face::West, PlayResult::Moves, Side::White,
         2, at("G7")},
        {"black to move", Side::Black, at("C1"), Face::East, PlayResult::Moves, Side::Black, 2,
         at("C4")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setPosition(crowdedStart, c.side);
        const FacePlay play = game.state().whatFaceDoes(c.node, c.face);
        EXPECT_EQ(play.result, c.result);
        EXPECT_EQ(play.side, c.dieSide);
        EXPECT_EQ(play.slot, c.slot);
        if (c.result == PlayResult::TargetTaken || c.result == PlayResult::Moves) {
            EXPECT_EQ(play.target(), c.target);
        }
    }
}

TEST_F(MakeMoveTest, NoFaceDoesNothingAnywhere) {
    setPosition(crowdedStart);
    const GameState before = state();
    for (std::string_view node : {"D4", "G1", "A7", "C1"}) {
        game.MakeMove(at(node).column, at(node).row, std::nullopt);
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
    ASSERT_EQ(game.state().WhiteDice[2].Pos, at("G1"));

    game.MakeMove(1, 7, Face::North);

    expected.WhiteDice[2] = die(3, 1, 5, 6, 2, at("C1"));
    expected.Board[at("G1")] = Empty;
    expected.Board[at("C1")] = cellOf(Side::White);
    expected.SideToMove = Side::Black;
    EXPECT_EQ(state(), expected);
    EXPECT_EQ(log, (EventLog{redraw(), sideShown(Side::Black)}));
}

TEST_F(MakeMoveTest, BlackMovesWhenItIsBlacksTurn) {
    setPosition(crowdedStart, Side::Black);
    game.MakeMove(7, 1, Face::East); // 1,5,3,2,4 on A7: east 3 wraps to A3
    EXPECT_EQ(game.state().BlackDice[1], die(4, 5, 1, 2, 6, at("A3")));
    EXPECT_EQ(game.state().Board(7, 1), Empty);
    EXPECT_EQ(game.state().Board(3, 1), cellOf(Side::Black));
    EXPECT_EQ(game.state().SideToMove, Side::White);
    EXPECT_EQ(log, (EventLog{redraw(), sideShown(Side::White)}));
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
    for (Face face : {Face::North, Face::West}) {
        SCOPED_TRACE(testing::PrintToString(face));
        const GameState start = state();
        game.MakeMove(1, 7, face);
        EXPECT_EQ(game.state().Board(1, 7), Empty);
        EXPECT_EQ(game.state().SideToMove, Side::Black);
        EXPECT_TRUE(dialogs.shown.empty());
        setPosition(start);
    }
}

TEST_F(MakeMoveTest, WinMessageFollowsEveryMoveWhileASideHoldsSeven) {
    setPosition(whiteHoldsSeven(), Side::Black);
    game.MakeMove(7, 1, Face::North); // black's only die, to C7
    EXPECT_EQ(log, (EventLog{redraw(), plain(WhiteWins), sideShown(Side::White)}));

    log.clear();
    game.MakeMove(1, 1, Face::South); // white's die on A1, to C1
    EXPECT_EQ(game.state().Board(1, 3), cellOf(Side::White));
    EXPECT_EQ(log, (EventLog{redraw(), plain(WhiteWins), sideShown(Side::Black)}));
}

TEST_F(MakeMoveTest, WhiteWinsIsShownBeforeBlackWins) {
    setPosition(bothHoldSeven);
    game.MakeMove(4, 1, Face::North);
    EXPECT_EQ(log,
              (EventLog{redraw(), plain(WhiteWins), plain(BlackWins), sideShown(Side::Black)}));

    log.clear();
    game.MakeMove(3, 1, Face::North);
    EXPECT_EQ(log,
              (EventLog{redraw(), plain(WhiteWins), plain(BlackWins), sideShown(Side::White)}));
    EXPECT_TRUE(game.state().isConsistent());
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

    game.MakeMove(1, 6, Face::North);

    const std::string question = "Wollen Sie Ihren Würfel oben links einbringen?\r"
                                 "Ja = Oben links\r"
                                 "Nein = Unten rechts\r"
                                 "Abbrechen = Ich verzichte";
    EXPECT_EQ(log, (EventLog{
                       redraw(),
                       asked(AskButtons::YesNoCancel, question),
                       redraw(),
                       plain(WhiteWins),
                       sideShown(Side::Black),
                       info("Weißer WürfelG 7 wird ausgetauscht."),
                       plain(BlackWins),
                   }));
    EXPECT_EQ(game.state().WhiteCount, 6);
    EXPECT_EQ(game.state().BlackCount, 7);
    EXPECT_EQ(game.state().BlackDice[7], die(1, 2, 4, 5, 3, at("G7")));
    EXPECT_EQ(game.state().WhiteDice[6],
              die(1, 2, 4, 5, 3, at("G1"))); // F1 was the sixth in reading order
    EXPECT_EQ(game.state().SideToMove, Side::Black);
    EXPECT_TRUE(game.state().isConsistent());
}

TEST_F(MakeMoveTest, MoveBeforeTheFirstGameFindsNoDie) {
    for (std::int16_t row = 1; row <= BoardSize; ++row) {
        for (std::int16_t column = 1; column <= BoardSize; ++column) {
            for (std::optional<Face> face : AllFaceValues) {
                SCOPED_TRACE(testing::Message() << column << "," << row << " " << face.has_value());
                log.clear();
                game.MakeMove(column, row, face);
                const EventLog expected = face ? EventLog{info(NoDieHere)} : EventLog{};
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
        for (std::optional<Face> face : AllFaceValues) {
            SCOPED_TRACE(testing::Message() << column << "," << row << " " << face.has_value());
            game.MakeMove(column, row, face);
            EXPECT_EQ(state(), before);
            EXPECT_TRUE(log.empty()) << testing::PrintToString(log);
        }
    }
}

// What each kind of move leaves in its record: the rules write it as they
// go, so that nobody has to compare positions to say what happened.
TEST_F(MakeMoveTest, RecordsWhatTheMoveDid) {
    struct Case {
        const char* name;
        std::string position;
        Side side;
        std::string_view from;
        Face face;
        std::optional<Answer> answer; // queued for the question, if one comes
        MoveRecord record;
    };
    // White's G2 die lands on G1 with 1 on top; the new die is its copy.
    const Die toG1 = die(1, 2, 4, 5, 3, at("G1"));
    auto newDieOn = [](Die d, std::string_view corner) {
        d.Pos = at(corner);
        return d;
    };
    // Black's C1 die fills C3, the last free target of its D4 die, which
    // white receives; with four more white dice, as the seventh.
    const std::string blocksD4 =
        position({{"C1", "B6423"}, {"D2", "W1453"}, {"D4", "B1453"}, {"G4", "W1453"}});
    const std::string blocksD4ToSeven = position({{"C1", "B6423"},
                                                  {"D2", "W1453"},
                                                  {"D4", "B1453"},
                                                  {"G4", "W1453"},
                                                  {"A5", "W1532"},
                                                  {"B7", "W1532"},
                                                  {"E6", "W1532"},
                                                  {"F1", "W1532"}});
    const Die c3 = die(5, 4, 6, 3, 1, at("C3"));
    const Die d4 = die(1, 4, 5, 3, 2, at("D4"));
    const Case cases[] = {
        {"a plain move",
         position({{"D4", "W1532"}, {"A7", "B1532"}}),
         Side::White,
         "D4",
         Face::North,
         {},
         {Side::White, at("D4"), Face::North, die(2, 1, 3, 6, 4, at("F4")), {}, {}, {}}},
        {"two free corners, Ja: A1",
         position({{"G2", "W4265"}, {"A7", "B1532"}}),
         Side::White,
         "G2",
         Face::East,
         Answer::Yes,
         {Side::White, at("G2"), Face::East, toG1, newDieOn(toG1, "A1"), {}, {}}},
        {"two free corners, Nein: G7",
         position({{"G2", "W4265"}, {"A7", "B1532"}}),
         Side::White,
         "G2",
         Face::East,
         Answer::No,
         {Side::White, at("G2"), Face::East, toG1, newDieOn(toG1, "G7"), {}, {}}},
        {"two free corners, Abbrechen: none",
         position({{"G2", "W4265"}, {"A7", "B1532"}}),
         Side::White,
         "G2",
         Face::East,
         Answer::Cancel,
         {Side::White, at("G2"), Face::East, toG1, {}, {}, {}}},
        {"only G7 free",
         position({{"G2", "W4265"}, {"A1", "B1532"}, {"A7", "B1532"}}),
         Side::White,
         "G2",
         Face::East,
         Answer::Yes,
         {Side::White, at("G2"), Face::East, toG1, newDieOn(toG1, "G7"), {}, {}}},
        {"only A7 free, declined",
         position({{"G2", "W4265"}, {"A1", "B1532"}, {"G7", "B1532"}}),
         Side::White,
         "G2",
         Face::East,
         Answer::No,
         {Side::White, at("G2"), Face::East, toG1, {}, {}, {}}},
        {"only A7 free",
         position({{"G2", "W4265"}, {"A1", "B1532"}, {"G7", "B1532"}}),
         Side::White,
         "G2",
         Face::East,
         Answer::Yes,
         {Side::White, at("G2"), Face::East, toG1, newDieOn(toG1, "A7"), {}, {}}},
        {"only G1 free",
         position({{"A6", "W4512"}, {"A1", "B1532"}, {"G7", "B1532"}}),
         Side::White,
         "A6",
         Face::West,
         Answer::Yes,
         {Side::White,
          at("A6"),
          Face::West,
          die(1, 5, 3, 2, 4, at("A7")),
          die(1, 5, 3, 2, 4, at("G1")),
          {},
          {}}},
        {"every corner taken: no question",
         position({{"G2", "W4265"}, {"A1", "B1532"}, {"G7", "B1532"}, {"A7", "B1532"}}),
         Side::White,
         "G2",
         Face::East,
         {},
         {Side::White, at("G2"), Face::East, toG1, {}, {}, {}}},
        {"an exchange",
         blocksD4,
         Side::Black,
         "C1",
         Face::East,
         {},
         {Side::Black, at("C1"), Face::East, c3, {}, {d4}, {}}},
        {"an exchange to seven",
         blocksD4ToSeven,
         Side::Black,
         "C1",
         Face::East,
         {},
         {Side::Black, at("C1"), Face::East, c3, {}, {d4}, {Side::White}}},
        {"a side that holds seven",
         whiteHoldsSeven(),
         Side::White,
         "B2",
         Face::South,
         {},
         {Side::White, at("B2"), Face::South, die(5, 6, 3, 1, 4, at("D2")), {}, {}, {Side::White}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setPosition(c.position, c.side);
        if (c.answer) {
            dialogs.answers = {*c.answer};
        }
        const std::uint64_t changes = game.changeCount();
        game.MakeMove(at(c.from).column, at(c.from).row, c.face);
        ASSERT_TRUE(game.lastMove() != nullptr);
        MoveRecord expected = c.record;
        expected.sideToMove = c.side == Side::White ? Side::Black : Side::White;
        EXPECT_EQ(*game.lastMove(), expected);
        EXPECT_EQ(game.changeCount(), changes + 1);
    }
}

// Each record holds what its own move did and nothing of the move before:
// white brings a die in, black's move hands white its seventh die, and a
// plain move of white's follows (announcing the win once more, as every move
// does while white holds seven).
TEST_F(MakeMoveTest, RecordOfAMoveHoldsNothingOfTheMoveBefore) {
    setPosition(position({{"C1", "B6423"},
                          {"D2", "W1453"},
                          {"D4", "B1453"},
                          {"E6", "W1532"},
                          {"F1", "W1532"},
                          {"G2", "W4265"},
                          {"G4", "W1453"}}));
    struct Move {
        std::string_view from;
        Face face;
        MoveRecord record;
    };
    const Move moves[] = {
        {"G2",
         Face::East,
         {Side::White,
          at("G2"),
          Face::East,
          die(1, 2, 4, 5, 3, at("G1")),
          die(1, 2, 4, 5, 3, at("A1")),
          {},
          {},
          Side::Black}},
        // C3 was D4's last free target.
        {"C1",
         Face::East,
         {Side::Black,
          at("C1"),
          Face::East,
          die(5, 4, 6, 3, 1, at("C3")),
          {},
          {die(1, 4, 5, 3, 2, at("D4"))},
          {Side::White},
          Side::White}},
        // Frees D2, so that D4 can move and stays white.
        {"D2",
         Face::North,
         {Side::White,
          at("D2"),
          Face::North,
          die(3, 1, 5, 6, 2, at("G2")),
          {},
          {},
          {Side::White},
          Side::Black}},
    };
    dialogs.answers = {Answer::Yes};
    for (const Move& m : moves) {
        SCOPED_TRACE(m.from);
        game.MakeMove(at(m.from).column, at(m.from).row, m.face);
        ASSERT_TRUE(game.lastMove() != nullptr);
        EXPECT_EQ(*game.lastMove(), m.record);
    }
}

TEST_F(MakeMoveTest, ARefusalOrANewGameLeavesNoRecordOfAMove) {
    setPosition(crowdedStart);
    game.MakeMove(1, 7, Face::Top); // a move
    ASSERT_TRUE(game.lastMove() != nullptr);
    const std::uint64_t changes = game.changeCount();
    // An empty node, a die not to move, a taken target.
    for (const auto& [node, face] :
         {std::pair{at("D4"), Face::North}, {at("F7"), Face::North}, {at("A7"), Face::Top}}) {
        game.MakeMove(node.column, node.row, face);
        EXPECT_FALSE(game.lastMove() != nullptr);
        EXPECT_EQ(game.changeCount(), changes) << "a refusal changes nothing";
    }
    game.MakeMove(at("C1").column, at("C1").row, Face::East);
    ASSERT_TRUE(game.lastMove() != nullptr);
    // A new game with the same dice as the last one counts as a change too.
    random.push({0.25, 0.5, 0.25, 0.5});
    game.ThrowDice();
    const GameState first = state();
    EXPECT_FALSE(game.lastMove() != nullptr);
    game.ThrowDice();
    EXPECT_EQ(state(), first);
    EXPECT_EQ(game.changeCount(), changes + 3);
}

} // namespace
} // namespace tarvok::test
