#include "board/BoardFocus.h"

#include "game/Notation.h"
#include "tests/common/Positions.h"
#include "tests/common/Printers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvok::test {
namespace {

GameState positionOf(const std::string& text, Side toMove) {
    std::optional<GameState> p = parsePosition(text);
    EXPECT_TRUE(p.has_value()) << text;
    GameState s = p.value_or(GameState{});
    s.SideToMove = toMove;
    return s;
}

// What a move of the die on from to `to` leaves in the record, as far as
// the keyboard reads it.
MoveRecord moved(Side side, std::string_view from, std::string_view to, Side toMove) {
    MoveRecord r;
    r.side = side;
    r.from = at(from);
    r.moved.Pos = at(to);
    r.sideToMove = toMove;
    return r;
}

std::optional<Node> dieOf(const BoardFocus& focus) {
    return focus.face() ? std::optional(focus.face()->node) : std::nullopt;
}

// Two dice of each side, apart from one another in reading order: white on
// B3 and E5, black on A6 and F1.
std::string twoEach(std::string_view white1 = "B3", std::string_view white2 = "E5",
                    std::string_view black1 = "A6", std::string_view black2 = "F1") {
    return position({{white1, "W1453"}, {white2, "W1453"}, {black1, "B1453"}, {black2, "B1453"}});
}

TEST(BoardFocus, GoesFromDieToDieAsTheEyeReadsTheBoardAndRoundAgain) {
    const GameState s = positionOf(twoEach(), Side::White);
    BoardFocus focus;
    focus.enter(s);
    ASSERT_EQ(dieOf(focus), at("B3")); // white's first as the eye reads
    std::vector<Node> right;
    for (int i = 0; i < 5; ++i) {
        focus.nextDie(s, +1);
        right.push_back(dieOf(focus).value());
    }
    EXPECT_EQ(right, (std::vector<Node>{at("E5"), at("F1"), at("A6"), at("B3"), at("E5")}));
    focus.nextDie(s, -1);
    focus.nextDie(s, -1);
    EXPECT_EQ(dieOf(focus), at("A6"));
    focus.lastDie(s);
    EXPECT_EQ(dieOf(focus), at("F1"));
    focus.firstDie(s);
    EXPECT_EQ(dieOf(focus), at("A6"));
}

TEST(BoardFocus, GoesRoundTheFacesClockwiseThenToTheTop) {
    const GameState s = positionOf(twoEach(), Side::White);
    BoardFocus focus;
    focus.enter(s);
    std::vector<Face> down{focus.face()->face};
    for (int i = 0; i < 5; ++i) {
        focus.nextFace(+1);
        down.push_back(focus.face()->face);
    }
    EXPECT_EQ(down, (std::vector<Face>{Face::North, Face::East, Face::South, Face::West, Face::Top,
                                       Face::North}));
    focus.nextFace(-1);
    EXPECT_EQ(focus.face()->face, Face::Top);
    focus.nextDie(s, +1);
    EXPECT_EQ(focus.face()->face, Face::Top) << "the kind of face stays from die to die";
}

// Each side's die is remembered across the other side's turn, the die it
// was on having stayed where it was.
TEST(BoardFocus, ComesBackToTheDieEachSideWasLastOn) {
    for (const Side side : BothSides) {
        SCOPED_TRACE(testing::PrintToString(side));
        const Side other = opponent(side);
        // The side's dice on B3 and E5, the other's on A6 and F1; each side
        // moves its first die, and the keyboard stays on the second.
        const bool white = side == Side::White;
        const std::string start = white ? twoEach() : twoEach("A6", "F1", "B3", "E5");
        const std::string afterSide = white ? twoEach("C3", "E5") : twoEach("A6", "F1", "C3", "E5");
        const std::string afterOther =
            white ? twoEach("C3", "E5", "A7") : twoEach("A7", "F1", "C3", "E5");
        BoardFocus focus;
        focus.enter(positionOf(start, side));
        ASSERT_EQ(dieOf(focus), at("B3"));
        focus.nextDie(positionOf(start, side), +1);
        ASSERT_EQ(dieOf(focus), at("E5"));

        const MoveRecord sideMoved = moved(side, "B3", "C3", other);
        focus.follow(positionOf(afterSide, other), &sideMoved);
        ASSERT_EQ(dieOf(focus), at("A6")) << "the other side's first die";
        focus.nextDie(positionOf(afterSide, other), -1);
        ASSERT_EQ(dieOf(focus), at("F1"));

        const MoveRecord otherMoved = moved(other, "A6", "A7", side);
        focus.follow(positionOf(afterOther, side), &otherMoved);
        EXPECT_EQ(dieOf(focus), at("E5")) << "the die this side was last on";
    }
}

// The moved die is followed to its node, not taken for one gone: white's
// first die as the eye reads would be another.
TEST(BoardFocus, FollowsTheMovedDieToItsNewNode) {
    BoardFocus focus;
    focus.enter(positionOf(twoEach(), Side::White));
    focus.nextDie(positionOf(twoEach(), Side::White), +1);
    ASSERT_EQ(dieOf(focus), at("E5"));
    const MoveRecord white = moved(Side::White, "E5", "G5", Side::Black);
    focus.follow(positionOf(twoEach("B3", "G5"), Side::Black), &white);
    const MoveRecord black = moved(Side::Black, "A6", "A7", Side::White);
    focus.follow(positionOf(twoEach("B3", "G5", "A7"), Side::White), &black);
    EXPECT_EQ(dieOf(focus), at("G5"));
}

TEST(BoardFocus, ASideWithoutADieLandsOnTheFirstDieAsTheEyeReads) {
    // Black to move holds nothing: the board's first die, not its last.
    const GameState s =
        positionOf(position({{"B3", "W1453"}, {"E5", "W1453"}, {"G7", "W1453"}}), Side::Black);
    BoardFocus focus;
    focus.enter(s);
    EXPECT_EQ(dieOf(focus), at("B3"));

    BoardFocus none;
    none.enter(GameState{});
    EXPECT_FALSE(none.face().has_value()) << "nothing on an empty board";
    EXPECT_TRUE(none.hasEntered());
}

} // namespace
} // namespace tarvok::test
