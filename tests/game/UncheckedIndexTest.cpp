// Built without asserts, as a release build is: the index operators of the
// engine's tables must then still keep every access inside them. (With
// asserts on, such an access stops the program, which is what a programmer's
// error should do while testing.)

#ifndef NDEBUG
#error "this file tests the build without asserts"
#endif

#include "game/GameState.h"

#include <gtest/gtest.h>

namespace tarvok {
namespace {

TEST(UncheckedIndexTest, BoardOutsideItsNodesReadsEmptyAndKeepsNoWrite) {
    BoardTable board;
    board(4, 4) = cellOf(Side::White);
    const BoardTable before = board;
    const Node outside[] = {{0, 0}, {0, 1}, {1, 0}, {8, 1}, {1, 8}, {-1, 4}, {4, 32767}};
    for (const Node n : outside) {
        board[n] = cellOf(Side::Black);
        EXPECT_EQ(board[n], Empty) << n.column << ", " << n.row;
        EXPECT_EQ(std::as_const(board)[n], Empty);
        EXPECT_EQ(board, before);
    }
}

TEST(UncheckedIndexTest, DiceListOutsideItsSlotsReadsFreeAndKeepsNoWrite) {
    DiceList list;
    list[1] = Die{{1, 5, 3, 2, 4}, {1, 7}};
    const DiceList before = list;
    for (const int slot : {0, -1, 8, 1000}) {
        list[slot] = Die{{6, 2, 3, 5, 4}, {3, 3}};
        EXPECT_EQ(list[slot], Die{}) << slot;
        EXPECT_EQ(std::as_const(list)[slot], Die{});
        EXPECT_EQ(list, before);
    }
}

TEST(UncheckedIndexTest, MoveListOutsideItsSlotsIsEmpty) {
    MoveList moves;
    moves.set(1, "G1:N");
    moves.set(0, "G1:S");
    moves.set(31, "G1:E");
    EXPECT_EQ(moves[1], "G1:N");
    EXPECT_EQ(moves[0], "");
    EXPECT_EQ(moves[31], "");
    EXPECT_EQ(moves[2], "");
}

} // namespace
} // namespace tarvok
