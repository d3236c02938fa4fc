// A position set as a whole, as a load sets it, shows whose turn it is in
// the turn indicator, whichever side that is.

#include "WindowTestSupport.h"

#include <QRadioButton>

namespace tarvok::test {
namespace {

class TurnAfterASetPosition : public WindowTest {};

TEST_F(TurnAfterASetPosition, IsShownByTheTurnIndicator) {
    // Option1 stands for white, Option2 for black; black first, so that
    // each case changes what the one before showed.
    for (const Side side : {Side::Black, Side::White, Side::Black}) {
        SCOPED_TRACE(side == Side::White ? "white to move" : "black to move");
        showPosition(StartingDice, side);
        EXPECT_EQ(control<QRadioButton>("Option1")->isChecked(), side == Side::White);
        EXPECT_EQ(control<QRadioButton>("Option2")->isChecked(), side == Side::Black);
    }
}

} // namespace
} // namespace tarvok::test
