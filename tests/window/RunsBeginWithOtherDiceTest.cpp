// A session seeded from the clock, as every run of the game is, throws
// other starting numbers than one that is not: were the seed lost, every
// run would begin with the same games.

#include "WindowTestSupport.h"

#include "window/GameSession.h"

#include <vector>

namespace tarvok::test {
namespace {

// The faces of the two starting dice in ten new games.
std::vector<int> tenStarts(GameSession& session) {
    std::vector<int> tops;
    for (int game = 0; game < 10; ++game) {
        EXPECT_TRUE(session.newGame());
        session.position().forEachDie([&tops](Side, const Die& die) {
            tops.insert(tops.end(), die.Faces.begin(), die.Faces.end());
        });
    }
    return tops;
}

TEST(RunsBeginWithOtherDice, ForASessionSeededFromTheClock) {
    ScriptedDialogs dialogs = windowDialogs();
    GameSession unseeded(dialogs);
    GameSession seeded(dialogs);
    seeded.seedFromClock();
    // Ten games of two dice each alike by chance: once in 16 to the tenth.
    EXPECT_NE(tenStarts(seeded), tenStarts(unseeded));
}

} // namespace
} // namespace tarvok::test
