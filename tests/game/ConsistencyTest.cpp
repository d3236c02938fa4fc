// The consistency check knows a real die without asking TurnDie, and the
// operations that add and remove dice ignore arguments that name no node or
// no slot, in every build.

#include "TestDoubles.h"

#include <set>
#include <string>
#include <tuple>

namespace tarvok::test {
namespace {

using FaceKey = std::tuple<int, int, int, int, int>;

// Leaves the node out, so that equal faces on different nodes count as one orientation.
FaceKey key(const Die& d) {
    const auto& f = d.Faces;
    return {f[0], f[1], f[2], f[3], f[4]};
}

// One white die with these faces on D4, black to move with none.
GameState loneDie(const Die& faces) {
    GameState s;
    // This copies the whole die, so the node must be set afterwards. List, count and board are
    // then made to agree, which leaves the faces as the only possible reason for a refusal.
    s.WhiteDice[1] = faces;
    s.WhiteDice[1].Pos = at("D4");
    s.WhiteCount = 1;
    s.Board[at("D4")] = cellOf(Side::White);
    return s;
}

TEST(ConsistencyTest, AcceptsExactlyTheOrientationsTheTurnsReachFromTheStartingDie) {
    std::set<FaceKey> accepted;
    Die d;
    // Reads each code as five base-6 digits, lowest first, to try all 7776 combinations: code 8
    // gives 3, 2, 1, 1, 1.
    for (int code = 0; code < 6 * 6 * 6 * 6 * 6; ++code) {
        int rest = code;
        for (auto& face : d.Faces) {
            face = static_cast<std::int16_t>(rest % 6 + 1);
            rest /= 6;
        }
        if (loneDie(d).isConsistent()) {
            accepted.insert(key(d));
        }
    }

    std::set<FaceKey> reached;
    std::vector<Die> queue{die(1, 5, 3, 2, 4)}; // starting number 2
    while (!queue.empty()) {
        const Die next = queue.back();
        queue.pop_back();
        // Only an orientation seen for the first time is turned further; without this the walk
        // would circle forever, since turns lead back to earlier orientations.
        if (reached.insert(key(next)).second) {
            for (Face face : RulesOrder) {
                Die turned = next;
                GameState::TurnDie(turned, face);
                queue.push_back(turned);
            }
        }
    }
    // A cube has 24 orientations, six faces up times four quarter turns. The fixed number catches
    // a mistake that the check and TurnDie might share, which comparing the two sets alone would
    // miss.
    EXPECT_EQ(accepted.size(), 24u);
    EXPECT_EQ(reached, accepted);
}

TEST(ConsistencyTest, NamesWhatIsBroken) {
    struct Case {
        const char* name;
        void (*breakIt)(GameState&);
        const char* why;
    };
    const Case cases[] = {
        {"mirror image of the die",
         [](GameState& s) {
             // North and south are swapped against W1532, whose faces are 1, 5, 3, 2, 4. Opposite
             // sides still add up to 7, so only the handedness gives it away.
             s.WhiteDice[1].Faces = {1, 2, 3, 5, 4};
         },
         "white slot 1 has faces that form no real die"},
        {"a face of 7",
         [](GameState& s) {
             s.WhiteDice[1].Faces = {7, 5, 3, 2, 4};
         },
         "white slot 1 has faces that form no real die"},
        {"the top repeated on a side",
         [](GameState& s) {
             s.WhiteDice[1].Faces = {3, 5, 3, 2, 4};
         },
         "white slot 1 has faces that form no real die"},
        {"a slot behind the count not cleared",
         [](GameState& s) { s.BlackDice[2].Faces[Face::Top] = 1; },
         "black slot 2 is behind the count but not cleared"},
        {"a die off the board",
         [](GameState& s) {
             // The board now disagrees with the lists as well, yet the message must name the slot.
             s.BlackDice[1].Pos = {8, 1};
         },
         "black slot 1 stands on no node"},
        {"two dice on one node", [](GameState& s) { s.BlackDice[1].Pos = s.WhiteDice[1].Pos; },
         "black slot 1 shares its node with another die"},
        {"board with a die no list holds",
         [](GameState& s) { s.Board(4, 4) = cellOf(Side::Black); },
         "the board disagrees with the dice lists"},
        {"count above seven", [](GameState& s) { s.WhiteCount = 8; }, "white count is 8"},
        {"side to move neither side", [](GameState& s) { s.SideToMove = static_cast<Side>(2); },
         "SideToMove is 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case breaks a fresh position that has just passed the check, so the refusal comes
        // from that one change.
        GameState s = *parsePosition(position({{"G1", "W1532"}, {"A7", "B1453"}}));
        ASSERT_TRUE(s.isConsistent());
        c.breakIt(s);
        std::string why;
        EXPECT_FALSE(s.isConsistent(&why));
        EXPECT_EQ(why, c.why);
    }
}

class BoundsTest : public GameTest {};

TEST_F(BoundsTest, AddDieOffTheBoardChangesNothing) {
    setPosition(position({{"G1", "W1532"}, {"A7", "B1453"}}));
    const GameState before = state();
    // Every node has at least one coordinate outside 1..7, up to the limits of 16 bits.
    const Node offBoard[] = {{0, 0}, {0, 4},  {4, 0},      {8, 4},
                             {4, 8}, {-1, 1}, {1, -32768}, {32767, 7}};
    for (const Node n : offBoard) {
        SCOPED_TRACE(testing::PrintToString(n));
        for (Side side : BothSides) {
            game.AddDie(die(1, 5, 3, 2, 4), n.column, n.row, side);
            EXPECT_EQ(state(), before);
        }
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(BoundsTest, RemoveDieOfNoDieChangesNothing) {
    setPosition(position({{"G1", "W1532"}, {"D4", "W3156"}, {"A7", "B1453"}}));
    const GameState before = state();
    // White holds slots 1 and 2, so 3 and 7 lie behind the count, while the others are no slots at
    // all.
    for (const std::int16_t slot : {0, -1, 3, 7, 8, 32767, -32768}) {
        SCOPED_TRACE(testing::Message() << "slot " << slot);
        game.RemoveDie(Side::White, slot);
        EXPECT_EQ(state(), before);
    }
    // Slot 2 holds a die for white but none for black, so the side given must decide.
    game.RemoveDie(Side::Black, 2);
    EXPECT_EQ(state(), before);
}

} // namespace
} // namespace tarvok::test
