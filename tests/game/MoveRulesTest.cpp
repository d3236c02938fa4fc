/*
 * Checks how a die travels and turns on a seven-by-seven board whose edges wrap round. A side face
 * moves the die that many nodes in its own direction, the top face moves it that many nodes
 * diagonally to the north-west, and both coordinates are brought back into 1 to 7. Results worked
 * by hand are held against GameState and the oracle alike, so that the sweep over orientations and
 * nodes can take its expected values from the oracle. The tests of ListMoves then put dice in the
 * way through setPosition, since an occupied target rules a move out.
 */
#include "TestDoubles.h"
#include "tests/common/MoveOracle.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace tarvok::test {
namespace {

// Every orientation of the one die (1 on top and 2 south puts 3 east), as
// top, north, east, south, west.
const std::array<Die, 24>& allOrientations() {
    // Six numbers on top times four choices for north make 24. The other faces follow, as opposite
    // faces add up to 7 and the handedness is fixed: 1 on top and 2 north give 5 south, 4 east and
    // 3 west.
    static const std::array<Die, 24> orientations{
        die(1, 2, 4, 5, 3), die(1, 3, 2, 4, 5), die(1, 4, 5, 3, 2), die(1, 5, 3, 2, 4),
        die(2, 1, 3, 6, 4), die(2, 3, 6, 4, 1), die(2, 4, 1, 3, 6), die(2, 6, 4, 1, 3),
        die(3, 1, 5, 6, 2), die(3, 2, 1, 5, 6), die(3, 5, 6, 2, 1), die(3, 6, 2, 1, 5),
        die(4, 1, 2, 6, 5), die(4, 2, 6, 5, 1), die(4, 5, 1, 2, 6), die(4, 6, 5, 1, 2),
        die(5, 1, 4, 6, 3), die(5, 3, 1, 4, 6), die(5, 4, 6, 3, 1), die(5, 6, 3, 1, 4),
        die(6, 2, 3, 5, 4), die(6, 3, 5, 4, 2), die(6, 4, 2, 3, 5), die(6, 5, 4, 2, 3),
    };
    return orientations;
}

// Compares the faces and ignores the node, so a die from anywhere on the board can be looked up. A
// mirrored die such as 1, 2, 3, 5, 4 also has opposite faces adding up to 7, but it is not in the
// table and is turned down.
bool isRealOrientation(const Die& d) {
    return std::any_of(allOrientations().begin(), allOrientations().end(),
                       [&](const Die& o) { return o.Faces == d.Faces; });
}

using Faces = std::array<std::int16_t, 5>;

// The expected outcome of one move: the node reached and the faces after the turn, in the order
// top, north, east, south, west.
struct Step {
    Face face;
    std::string_view target;
    Faces turned;
};

// The five steps are alternatives from the same start, not a sequence, so a wrong result in one
// does not spoil the next.
struct WorkedExample {
    std::string_view name;
    Die start;
    std::array<Step, 5> steps;
};

// In the first example the die is on column 1, row 7. North 4 leads to row 3, and south 3 to row
// 10, which wraps to 3 as well, so both end on C1. Rolling north brings the old south face 3 to
// the top, the old top 1 to the north and the old bottom 6 to the south, while east and west stay.
// The diagonal move keeps the top and spins the sides: west to north, north to east, east to
// south, south to west.
const WorkedExample workedExamples[] = {
    {"white starting die with number 3 on G1",
     die(1, 4, 5, 3, 2, at("G1")),
     {{
         {Face::North, "C1", {3, 1, 5, 6, 2}},
         {Face::South, "C1", {4, 6, 5, 1, 2}},
         {Face::East, "G6", {2, 4, 1, 3, 6}},
         {Face::West, "G6", {5, 4, 6, 3, 1}},
         {Face::Top, "F7", {1, 2, 4, 5, 3}},
     }}},
    {"die 4,2,6,5,1 on B2",
     die(4, 2, 6, 5, 1, at("B2")),
     {{
         {Face::North, "G2", {5, 4, 6, 3, 1}},
         {Face::South, "G2", {2, 3, 6, 4, 1}},
         {Face::East, "B1", {1, 2, 4, 5, 3}},
         {Face::West, "B1", {6, 2, 3, 5, 4}},
         {Face::Top, "E5", {4, 1, 2, 6, 5}},
     }}},
};

using MoveRulesTest = GameTest;

// The examples hold for the engine and for the oracle that the playouts
// judge it by.
TEST_F(MoveRulesTest, WorkedExamplesGiveTargetAndTurnedFaces) {
    for (const WorkedExample& example : workedExamples) {
        SCOPED_TRACE(example.name);
        for (const Step& step : example.steps) {
            SCOPED_TRACE(testing::Message() << "letter " << step.face);
            EXPECT_EQ(GameState::MoveTarget(example.start, step.face), at(step.target));
            // TurnDie changes the die it is given, so the step turns a copy and the start stays
            // available to the oracle below.
            Die turned = example.start;
            GameState::TurnDie(turned, step.face);
            EXPECT_EQ(turned.Faces, step.turned);
            EXPECT_EQ(turned.Pos, example.start.Pos) << "TurnDie leaves the node alone";

            EXPECT_EQ(walkedTarget(example.start, step.face), at(step.target)) << "the oracle";
            EXPECT_EQ(rolledFaces(example.start, step.face), step.turned) << "the oracle";
        }
    }
}

// With 1 on top the move takes one off the column and one off the row, and 0 becomes 7. A4 wraps
// the row alone, G1 the column alone, A1 both, and D4 neither.
TEST_F(MoveRulesTest, DiagonalMoveWithOneOnTopWrapsEachCoordinate) {
    const std::pair<std::string_view, std::string_view> moves[] = {
        {"A4", "G3"}, {"G1", "F7"}, {"A1", "G7"}, {"D4", "C3"}};
    for (const auto& [from, to] : moves) {
        SCOPED_TRACE(from);
        const Die d = die(1, 2, 4, 5, 3, at(from));
        EXPECT_EQ(GameState::MoveTarget(d, Face::Top), at(to));
        EXPECT_EQ(walkedTarget(d, Face::Top), at(to)) << "the oracle";
    }
}

TEST_F(MoveRulesTest, StraightMovesWrapAtEveryEdge) {
    struct Case {
        Die d;
        Face face;
        std::string_view target;
    };
    // Results fall off both ends of the range. North 6 from row 1 gives -5, brought up to 2; south
    // 6 from row 7 gives 13, brought down to 6; west 3 from column 1 gives -2, brought up to 5.
    const Case cases[] = {
        {die(2, 4, 1, 3, 6, at("D7")), Face::East, "D1"}, // east face 1 on column 7
        {die(2, 4, 1, 3, 6, at("D7")), Face::West, "D1"},
        {die(2, 6, 4, 1, 3, at("A3")), Face::North, "B3"}, // north face 6 on row 1
        {die(2, 6, 4, 1, 3, at("A3")), Face::South, "B3"},
        {die(5, 1, 4, 6, 3, at("G4")), Face::South, "F4"},
        {die(5, 1, 4, 6, 3, at("D1")), Face::West, "D5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.face << " from " << c.d.Pos.column << "," << c.d.Pos.row);
        EXPECT_EQ(GameState::MoveTarget(c.d, c.face), at(c.target));
    }
}

// The engine's arithmetic against the walk and the roll, everywhere.
TEST_F(MoveRulesTest, EveryMoveOfEveryOrientationOnEveryNodeWalksAndRolls) {
    // With 24 orientations, 49 nodes and five faces this covers 5880 moves, so a slip in one sign
    // or one wrap has nowhere to hide.
    for (const Die& orientation : allOrientations()) {
        for (std::int16_t row = 1; row <= BoardSize; ++row) {
            for (std::int16_t column = 1; column <= BoardSize; ++column) {
                Die d = orientation;
                d.Pos = {column, row};
                SCOPED_TRACE(testing::PrintToString(d));
                for (Face face : RulesOrder) {
                    SCOPED_TRACE(testing::Message() << "letter " << face);
                    const Node target = GameState::MoveTarget(d, face);
                    EXPECT_EQ(target, walkedTarget(d, face));
                    // A face shows 1 to 6 and a coordinate repeats after 7 steps, so no move can
                    // end where it began.
                    EXPECT_NE(target, d.Pos);
                    Die turned = d;
                    GameState::TurnDie(turned, face);
                    EXPECT_EQ(turned.Faces, rolledFaces(d, face));
                }
                // Opposite faces add up to 7, one full round of the board: n steps north and 7 - n
                // steps south meet on the same node. A die standing there therefore blocks both
                // moves.
                EXPECT_EQ(GameState::MoveTarget(d, Face::North),
                          GameState::MoveTarget(d, Face::South));
                EXPECT_EQ(GameState::MoveTarget(d, Face::East),
                          GameState::MoveTarget(d, Face::West));
            }
        }
    }
}

TEST_F(MoveRulesTest, EveryTurnGivesARealDieWithTheMovingFaceAtTheBottom) {
    for (const Die& before : allOrientations()) {
        SCOPED_TRACE(testing::PrintToString(before));
        const auto& f = before.Faces;
        for (Face face : {Face::North, Face::South, Face::East, Face::West}) {
            Die after = before;
            GameState::TurnDie(after, face);
            EXPECT_TRUE(isRealOrientation(after)) << face << ": " << testing::PrintToString(after);
            // The face that pointed in the direction of travel ends up underneath, and the bottom
            // is 7 minus the top. Rolling 1, 4, 5, 3, 2 north puts 3 on top, so the old north face
            // 4 is at the bottom.
            EXPECT_EQ(7 - after.top(), f[face]) << face;
        }
        // The diagonal move is kept out of the loop above because it spins the die flat: the top
        // stays, and with it the bottom.
        Die spun = before;
        GameState::TurnDie(spun, Face::Top);
        EXPECT_TRUE(isRealOrientation(spun)) << testing::PrintToString(spun);
        EXPECT_EQ(spun.top(), before.top());
    }
}

TEST_F(MoveRulesTest, OppositeTurnsAndFourDiagonalTurnsRestoreTheFaces) {
    const std::vector<std::vector<Face>> roundTrips{{Face::North, Face::South},
                                                    {Face::South, Face::North},
                                                    {Face::East, Face::West},
                                                    {Face::West, Face::East},
                                                    {Face::Top, Face::Top, Face::Top, Face::Top}};
    for (const Die& before : allOrientations()) {
        for (const auto& letters : roundTrips) {
            Die d = before;
            for (Face face : letters) {
                GameState::TurnDie(d, face);
            }
            EXPECT_EQ(d, before) << testing::PrintToString(letters);
        }
        // Four turns that did nothing would also pass the round trip above, so a single one has to
        // show a difference.
        Die once = before;
        GameState::TurnDie(once, Face::Top);
        EXPECT_NE(once, before) << "a quarter-turn changes the side faces";
    }
}

// A face value that is none of the five must be caught before it is used as an index, as -1 would
// read outside the array of faces. The die then stays put: its target is its own node, and the
// move is not allowed.
TEST_F(MoveRulesTest, ValueOutsideTheFiveFacesChangesNothing) {
    setPosition(rows({
        "..... ..... ..... ..... ..... ..... B1532",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... ..... ..... ..... ..... .....",
        "W1453 ..... ..... ..... ..... ..... .....",
    }));
    const Die white = game.state().WhiteDice[1];
    for (Face face : {OutsideTheFive, static_cast<Face>(-1)}) {
        SCOPED_TRACE(testing::Message() << "face " << static_cast<int>(face));
        EXPECT_EQ(GameState::MoveTarget(white, face), white.Pos);
        EXPECT_FALSE(game.state().TestMove(white, face));
        Die d = white;
        GameState::TurnDie(d, face);
        EXPECT_EQ(d, white);
    }
}

// The moves of white's starting die (number 3) on G1 as the nodes around it
// fill up; the target alone counts, whatever its colour.
TEST_F(MoveRulesTest, ListMovesNamesTheMovesWithAnEmptyTarget) {
    struct Case {
        std::string_view name;
        std::string position;
        std::vector<std::string> entries;
    };
    // Entries run north, south, east, west, top and close up when one drops out. A die on C1
    // removes both N and S, because 4 north and 3 south meet there, and E moves up to slot 1; a
    // die on G6 removes both E and W. In the case with dice on the way, D1 to F1 and G2 to G5 are
    // filled, yet C1 and G6 stay reachable, and F7 alone costs the diagonal move.
    const Case cases[] = {
        {"empty board",
         rows({"..... ..... ..... ..... ..... ..... B1532",
               "..... ..... ..... ..... ..... ..... .....",
               "..... ..... ..... ..... ..... ..... .....",
               "..... ..... ..... ..... ..... ..... .....",
               "..... ..... ..... ..... ..... ..... .....",
               "..... ..... ..... ..... ..... ..... .....",
               "W1453 ..... ..... ..... ..... ..... ....."}),
         {"G1:N", "G1:S", "G1:E", "G1:W", "G1:T"}},
        {"white die on C1",
         rows({"..... ..... ..... ..... ..... ..... B1532",
               "..... ..... ..... ..... ..... ..... .....",
               "W1532 ..... ..... ..... ..... ..... .....",
               "..... ..... ..... ..... ..... ..... .....",
               "..... ..... ..... ..... ..... ..... .....",
               "..... ..... ..... ..... ..... ..... .....",
               "W1453 ..... ..... ..... ..... ..... ....."}),
         {"G1:E", "G1:W", "G1:T"}},
        {"black die on C1",
         rows({"..... ..... ..... ..... ..... ..... B1532",
               "..... ..... ..... ..... ..... ..... .....",
               "B1532 ..... ..... ..... ..... ..... .....",
               "..... ..... ..... ..... ..... ..... .....",
               "..... ..... ..... ..... ..... ..... .....",
               "..... ..... ..... ..... ..... ..... .....",
               "W1453 ..... ..... ..... ..... ..... ....."}),
         {"G1:E", "G1:W", "G1:T"}},
        {"dice on C1 and G6",
         rows({"..... ..... ..... ..... ..... ..... B1532",
               "..... ..... ..... ..... ..... ..... .....",
               "B1532 ..... ..... ..... ..... ..... .....",
               "..... ..... ..... ..... ..... ..... .....",
               "..... ..... ..... ..... ..... ..... .....",
               "..... ..... ..... ..... ..... ..... .....",
               "W1453 ..... ..... ..... ..... W2413 ....."}),
         {"G1:T"}},
        {"dice on F7 and on the way to C1 and G6",
         rows({"..... ..... ..... ..... ..... ..... B1532",
               "..... ..... ..... ..... ..... ..... .....",
               "..... ..... ..... ..... ..... ..... .....",
               "B1532 ..... ..... ..... ..... ..... .....",
               "W3156 ..... ..... ..... ..... ..... .....",
               "B1532 ..... ..... ..... ..... ..... W4512",
               "W1453 B2364 W1453 B6235 B1532 ..... ....."}),
         {"G1:N", "G1:S", "G1:E", "G1:W"}},
        {"dice on C1, G6 and F7",
         rows({"..... ..... ..... ..... ..... ..... B1532",
               "..... ..... ..... ..... ..... ..... .....",
               "B1532 ..... ..... ..... ..... ..... .....",
               "..... ..... ..... ..... ..... ..... .....",
               "..... ..... ..... ..... ..... ..... .....",
               "..... ..... ..... ..... ..... ..... W1532",
               "W1453 ..... ..... ..... ..... W2413 ....."}),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setPosition(c.position);
        const Die white = dieOn(state(), at("G1")).value();
        const GameState before = state();
        const MoveList list = game.state().ListMoves(white);
        for (int slot = 1; slot <= MoveList::Slots; ++slot) {
            // Slots count from 1 and the vector from 0. Slots past the expected entries must hold
            // an empty string, so a surplus move is noticed too.
            const std::string expected =
                slot <= static_cast<int>(c.entries.size()) ? c.entries[slot - 1] : "";
            EXPECT_EQ(list[slot], expected) << "slot " << slot;
        }
        // North comes first in the list when it is allowed, so the first entry tells what TestMove
        // must answer. The check for an empty list protects the access in the case without moves.
        EXPECT_EQ(game.state().TestMove(white, Face::North),
                  !c.entries.empty() && c.entries[0] == "G1:N");
        // Asking for moves must leave the position as it was.
        EXPECT_EQ(state(), before);
    }
}

// Row and column differ here, so swapped coordinates would show: row 3, column 5 is C5, the other
// way round E3. W4265 has 7 - 6 = 1 to the west. East 6 gives column 11, wrapped to 4, and west 1
// gives 4 directly, so both drop out and T moves up to slot 3.
TEST_F(MoveRulesTest, MoveEntryIsRowLetterThenColumnDigit) {
    // Die on column 5, row 3; its east target C4 is taken.
    setPosition(rows({
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... ..... B1532 W4265 ..... .....",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... ..... ..... ..... ..... .....",
    }));
    const MoveList list = game.state().ListMoves(game.state().WhiteDice[1]);
    EXPECT_EQ(list[1], "C5:N");
    EXPECT_EQ(list[2], "C5:S");
    EXPECT_EQ(list[3], "C5:T");
    EXPECT_EQ(list[4], "");
}

// Unused slots of a side hold an empty Die, so a caller can ask about any slot without looking at
// the count first and gets an empty list back.
TEST_F(MoveRulesTest, FreeSlotHasNoMoves) {
    // Faces alone do not make a die: column 0 or less is no node.
    for (const Die& d : {Die{}, die(1, 5, 3, 2, 4, Node{0, 3}), die(1, 5, 3, 2, 4, Node{-1, 7})}) {
        SCOPED_TRACE(testing::PrintToString(d));
        const MoveList list = game.state().ListMoves(d);
        for (int slot = 1; slot <= MoveList::Slots; ++slot) {
            EXPECT_EQ(list[slot], "") << "slot " << slot;
        }
    }
}

} // namespace
} // namespace tarvok::test
