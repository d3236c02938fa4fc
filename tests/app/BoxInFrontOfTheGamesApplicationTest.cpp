// The application as the game makes it keeps its boxes in front: nothing
// but connectToWindowSystem asks for it.

#include "BoxInFront.h"

#include "app/WindowSystem.h"

namespace tarvok::test {
namespace {

TEST(BoxInFrontOfTheGamesApplication, TakesTheFocusBackWhenItsWindowIsActivated) {
    expectTheBoxTakesTheFocusBack();
}

} // namespace
} // namespace tarvok::test

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    const auto application = tarvok::connectToWindowSystem(argc, argv);
    return RUN_ALL_TESTS();
}
