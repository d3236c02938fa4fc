#include "WindowTestSupport.h"

#include <QAction>

#include <vector>

namespace tarvok::test {
namespace {

// The starting numbers of a run's first games, in a window with its own
// generator, which it seeds from the clock as it loads.
std::vector<int> startingNumbersOfARun() {
    ScriptedDialogs dialogs = windowDialogs();
    Form1 form(dialogs);
    std::vector<int> numbers;
    for (int game = 0; game < 32; ++game) {
        form.findChild<QAction*>(QStringLiteral("NewGame"))->trigger();
        numbers.push_back(form.game().state().WhiteDice[1].Faces[Face::South]);
        numbers.push_back(form.game().state().BlackDice[1].Faces[Face::South]);
    }
    return numbers;
}

// Two windows stand for two runs of the program: an unseeded generator
// would throw the same games in every run. 64 numbers of four values alike
// by chance: about once in 4^64.
TEST(StartingNumbers, AreOthersInEveryRun) {
    EXPECT_NE(startingNumbersOfARun(), startingNumbersOfARun());
}

} // namespace
} // namespace tarvok::test
