/*
 * Checks when a side can move, and what replacing the position does to the game's state, change
 * count, last move and winners. Positions normally go in through the fixture's setPosition, which
 * asserts that they are consistent and accepted; two tests call the game's own setPosition to see
 * its answer. A win is announced by a move, so tests that need a winner make one first.
 */
#include "TestDoubles.h"

namespace tarvok::test {
namespace {

using PositionTest = GameTest;

TEST_F(PositionTest, ASideCanMoveWhileAnyOfItsDiceHasAFreeTarget) {
    struct Case {
        const char* name;
        std::string position;
        bool canMove;
    };
    // W1453 has 4 north, 5 east, 3 south and 2 west. From G1, four north is C1 and five east is
    // G6; three south and two west wrap round to the same two nodes, as opposite faces add up to
    // seven. The top's 1 leads diagonally to F7, so three black dice block it.
    const Case cases[] = {
        {"every die has exactly one free target", eachWhiteDieHasOneMove(), true},
        {"every target taken",
         position({{"G1", "W1453"}, {"C1", "B1453"}, {"G6", "B1453"}, {"F7", "B1453"}}), false},
        {"one die blocked, one free",
         position(
             {{"G1", "W1453"}, {"C1", "B1453"}, {"G6", "B1453"}, {"F7", "B1453"}, {"D4", "W1453"}}),
         true},
        {"no die at all", position({{"A7", "B1453"}}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setPosition(c.position);
        EXPECT_EQ(state().canMove(Side::White), c.canMove);
    }
}

TEST_F(PositionTest, SetPositionRefusesAPositionThatBreaksAnInvariant) {
    setPosition(eachWhiteDieHasOneMove());
    // A copy, because state() refers to the live game and would be compared with itself.
    const GameState before = state();
    const std::uint64_t changes = game.changeCount();
    GameState broken = before;
    broken.Board[at("A1")] = cellOf(Side::White); // a die that no list holds

    EXPECT_FALSE(game.setPosition(broken));
    EXPECT_EQ(state(), before);
    EXPECT_EQ(game.changeCount(), changes);
}

TEST_F(PositionTest, SetPositionCountsAChangeAndForgetsTheLastMoveAndTheWinners) {
    setPosition(whiteHoldsSeven(), Side::Black);
    game.MakeMove(7, 1, Face::North);
    // Without a last move and a winner here, the checks below would pass with nothing to forget.
    ASSERT_NE(game.lastMove(), nullptr);
    ASSERT_EQ(std::vector<Side>(game.winners().begin(), game.winners().end()),
              std::vector<Side>{Side::White});
    const std::uint64_t changes = game.changeCount();
    const std::optional<GameState> position = parsePosition(eachWhiteDieHasOneMove());
    ASSERT_TRUE(position);
    log.clear();

    EXPECT_TRUE(game.setPosition(*position));
    EXPECT_EQ(state(), *position);
    EXPECT_EQ(game.changeCount(), changes + 1);
    EXPECT_EQ(game.lastMove(), nullptr);
    EXPECT_TRUE(game.winners().empty());
    EXPECT_TRUE(log.empty()) << "draws and shows nothing: " << testing::PrintToString(log);
}

// A win stays said while play goes on, once however often it is announced,
// until a new game.
TEST_F(PositionTest, WinnersAreTheSidesAnnouncedSinceTheGameBegan) {
    auto winners = [this] {
        return std::vector<Side>(game.winners().begin(), game.winners().end());
    };
    setPosition(whiteHoldsSeven(), Side::Black);
    // Setting up seven white dice announces nothing; the next move does.
    EXPECT_TRUE(winners().empty());
    game.MakeMove(7, 1, Face::North); // black's only die, to C7
    EXPECT_EQ(winners(), std::vector<Side>{Side::White});
    game.MakeMove(2, 2, Face::South); // white's, B2 to D2: announced again
    EXPECT_EQ(dialogs.shown.back(), plain(WhiteWins));
    EXPECT_EQ(winners(), std::vector<Side>{Side::White});

    random.push({0.25, 0.5});
    game.ThrowDice();
    EXPECT_TRUE(winners().empty());
}

} // namespace
} // namespace tarvok::test
