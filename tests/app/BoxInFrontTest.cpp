// A box stays in front of the window it blocks, on an application that
// keepBoxesInFront watches.

#include "BoxInFront.h"

#include "app/WindowSystem.h"

namespace tarvok::test {
namespace {

TEST(BoxInFront, TakesTheFocusBackWhenItsWindowIsActivated) {
    static const bool once = (keepBoxesInFront(), true);
    (void)once;
    expectTheBoxTakesTheFocusBack();
}

} // namespace
} // namespace tarvok::test
