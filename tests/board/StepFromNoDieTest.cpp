// Left and Right while the keyboard is on no die yet: Right begins at the
// first die as the eye reads the board, Left at the last, and both go on
// from there.

#include "board/BoardFocus.h"

#include "game/Notation.h"
#include "tests/common/Positions.h"
#include "tests/common/Printers.h"

#include <gtest/gtest.h>

namespace tarvok::test {
namespace {

TEST(BoardFocusFromNoDie, RightBeginsAtTheFirstDieAndLeftAtTheLast) {
    const GameState s =
        parsePosition(position({{"B3", "W1453"}, {"E5", "B1453"}, {"F1", "W1453"}})).value();
    const struct {
        int step;
        Node first;
        Node then;
    } cases[] = {{+1, at("B3"), at("E5")}, {-1, at("F1"), at("E5")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        BoardFocus focus;
        ASSERT_FALSE(focus.face().has_value());
        focus.nextDie(s, c.step);
        ASSERT_TRUE(focus.face().has_value());
        EXPECT_EQ(focus.face()->node, c.first);
        focus.nextDie(s, c.step);
        EXPECT_EQ(focus.face()->node, c.then);
    }
}

} // namespace
} // namespace tarvok::test
