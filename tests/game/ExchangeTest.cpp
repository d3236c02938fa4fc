/*
 * Checks how blocked dice change sides. A die has three targets: north and south lead to one node,
 * because opposite faces add up to seven, the board's width; east and west lead to another; the
 * top face leads diagonally to a third. Steps wrap round the edge, and a die is blocked when all
 * three targets are taken. The tests set a position, call ExchangePieces directly or through
 * MakeMove, and compare messages and state. ExchangePieces examines the side not to move, so the
 * side to move must be right before the call.
 */
#include "TestDoubles.h"

#include <string>

namespace tarvok::test {
namespace {

// Each test compares the whole position afterwards, every slot of both lists
// included, with the one the rules must leave.
class ExchangeTest : public GameTest {
protected:
    // Needed when the slot order matters: a position read from text fills the slots in reading
    // order, whereas an arranged state names the order itself.
    void setArranged(const GameState& position) { setPosition(position); }
};

// Black's only die on A7 is blocked by white dice on C7, A3 and G6; white's
// die on B6 is blocked too, but white is to move.
const std::string blackStartBlocked = rows({
    "..... ..... W3156 ..... ..... ..... B1532",
    "..... W5146 ..... ..... ..... W6235 .....",
    "..... ..... ..... ..... ..... ..... W1532",
    "..... ..... ..... ..... ..... ..... .....",
    "..... ..... ..... ..... ..... ..... .....",
    "..... ..... ..... ..... ..... ..... .....",
    "..... ..... ..... ..... ..... W2413 .....",
});

TEST_F(ExchangeTest, BlockedDieOfTheSideThatMovedChangesSides) {
    // The digits in the text are the top, north, east and south faces. Black's 1532 on A7 goes
    // five north, past the edge, to C7; three east to A3; and one up and left to G6. White holds
    // all three nodes, so the die is blocked. White is to move, which makes black the side
    // examined.
    setPosition(blackStartBlocked, Side::White);

    game.ExchangePieces();

    // Black's last die goes: black holds nothing, every slot free.
    EXPECT_EQ(state(), arranged(rows({
                                    "..... ..... W3156 ..... ..... ..... W1532",
                                    "..... W5146 ..... ..... ..... W6235 .....",
                                    "..... ..... ..... ..... ..... ..... W1532",
                                    "..... ..... ..... ..... ..... ..... .....",
                                    "..... ..... ..... ..... ..... ..... .....",
                                    "..... ..... ..... ..... ..... ..... .....",
                                    "..... ..... ..... ..... ..... W2413 .....",
                                }),
                                Side::White, {"A3", "B2", "B6", "C7", "G6", "A7"}, {}));
    // The exact comparison also shows that ExchangePieces by itself asks for no redraw and no turn
    // indicator update; in a full move those entries come from MakeMove.
    EXPECT_EQ(log, EventLog{info("Schwarzer WürfelA 7 wird ausgetauscht.")});
}

TEST_F(ExchangeTest, OnlyTheSideThatMovedIsExamined) {
    // Without black's die, white's B6 is still blocked.
    setPosition(rows({
        "..... ..... W3156 ..... ..... ..... .....",
        "..... W5146 ..... ..... ..... W6235 .....",
        "..... ..... ..... ..... ..... ..... W1532",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... ..... ..... ..... W2413 .....",
    }));
    const GameState before = state();

    game.ExchangePieces(); // white to move: black's (no) dice are examined
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(log.empty()) << testing::PrintToString(log);

    setSideToMove(Side::Black);
    // The same position now gives up B6, since only the side to move differs. Its 6235 goes two
    // north to G6, three east to B2 and six diagonally to C7, all taken by white's own dice: the
    // colour of the blocking die does not matter.
    game.ExchangePieces();
    EXPECT_EQ(log, EventLog{info("Weißer WürfelB 6 wird ausgetauscht.")});
    // B6 was in white's third slot, so C7 and G6 each move down by one, and the die becomes
    // black's first.
    EXPECT_EQ(state(), arranged(rows({
                                    "..... ..... W3156 ..... ..... ..... .....",
                                    "..... W5146 ..... ..... ..... B6235 .....",
                                    "..... ..... ..... ..... ..... ..... W1532",
                                    "..... ..... ..... ..... ..... ..... .....",
                                    "..... ..... ..... ..... ..... ..... .....",
                                    "..... ..... ..... ..... ..... ..... .....",
                                    "..... ..... ..... ..... ..... W2413 .....",
                                }),
                                Side::Black, {"A3", "B2", "C7", "G6"}, {"B6"}));
}

TEST_F(ExchangeTest, PassWithNoBlockedDieChangesNothing) {
    // Queued random values make the throw repeatable, so the position is known to hold no blocked
    // die on either side.
    random.push({0.25, 0.5});
    game.ThrowDice();
    for (Side side : BothSides) {
        // Each side is to move once, so the dice of both sides get examined. The log is emptied on
        // each round so that only messages from the exchange can appear in it.
        setSideToMove(side);
        const GameState before = state();
        log.clear();
        game.ExchangePieces();
        EXPECT_EQ(state(), before);
        EXPECT_TRUE(log.empty()) << testing::PrintToString(log);
    }
}

// White (just moved) holds, in slot order: A2 (can move), G6, D7 (blocked),
// C6 (can move), F7 (blocked). Black holds four and so receives its seventh.
TEST_F(ExchangeTest, BlockedDiceGoInSlotOrderAndBothListsStayCompact) {
    // Two blocked dice stand in neighbouring slots on purpose. Once G6 leaves slot 2, D7 moves
    // down into it; a loop that went straight on to slot 3 would find C6 there and miss D7. An
    // exchange recolours a node but never frees it, so F7, which needs D7 taken, stays blocked
    // after D7 has turned black.
    setArranged(arranged(rows({
                             "..... W3621 ..... ..... ..... ..... .....",
                             "..... ..... ..... ..... ..... ..... .....",
                             "..... ..... ..... ..... ..... W1245 .....",
                             "..... ..... B1324 ..... ..... ..... W1532",
                             "..... ..... ..... ..... ..... B2364 .....",
                             "..... ..... ..... B6542 ..... ..... W1245",
                             "..... ..... ..... ..... ..... W3215 B3156",
                         }),
                         Side::Black, {"A2", "G6", "D7", "C6", "F7"}, {"D3", "E6", "F4", "G7"}));

    game.ExchangePieces();

    // Black goes from four dice to seven, and the win message appears once, after the last
    // exchange message.
    EXPECT_EQ(log, (EventLog{
                       info("Weißer WürfelG 6 wird ausgetauscht."),
                       info("Weißer WürfelD 7 wird ausgetauscht."),
                       info("Weißer WürfelF 7 wird ausgetauscht."),
                       plain(BlackWins),
                   }));
    // The exchange does not pass the turn.
    EXPECT_EQ(state(),
              arranged(rows({
                           "..... W3621 ..... ..... ..... ..... .....",
                           "..... ..... ..... ..... ..... ..... .....",
                           "..... ..... ..... ..... ..... W1245 .....",
                           "..... ..... B1324 ..... ..... ..... B1532",
                           "..... ..... ..... ..... ..... B2364 .....",
                           "..... ..... ..... B6542 ..... ..... B1245",
                           "..... ..... ..... ..... ..... B3215 B3156",
                       }),
                       Side::Black, {"A2", "C6"}, {"D3", "E6", "F4", "G7", "G6", "D7", "F7"}));
}

// White holds six; black's dice on A7 and C2 are both blocked. The first
// makes white's seventh; the second has nowhere to go and stays black.
TEST_F(ExchangeTest, ReceivingSideHoldingSevenGetsNoEighthDie) {
    // The die on C2 must really be blocked, or the test would prove nothing: its 3156 goes one
    // north to B2, five east to C7 and three diagonally to G6, all taken. A7 comes first in
    // reading order and so gets white's last free slot.
    setPosition(rows({
        "..... ..... W3156 ..... ..... ..... B1532",
        "..... W5146 ..... ..... ..... W6235 .....",
        "..... B3156 ..... ..... ..... ..... W1532",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... W1324 ..... ..... ..... .....",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... ..... ..... ..... W2413 .....",
    }));

    game.ExchangePieces();

    // C2 is passed over without a message, and the win is still announced.
    EXPECT_EQ(log, (EventLog{info("Schwarzer WürfelA 7 wird ausgetauscht."), plain(WhiteWins)}));
    EXPECT_EQ(state(), arranged(rows({
                                    "..... ..... W3156 ..... ..... ..... W1532",
                                    "..... W5146 ..... ..... ..... W6235 .....",
                                    "..... B3156 ..... ..... ..... ..... W1532",
                                    "..... ..... ..... ..... ..... ..... .....",
                                    "..... ..... W1324 ..... ..... ..... .....",
                                    "..... ..... ..... ..... ..... ..... .....",
                                    "..... ..... ..... ..... ..... W2413 .....",
                                }),
                                Side::White, {"A3", "B2", "B6", "C7", "E3", "G6", "A7"}, {"C2"}));
}

TEST_F(ExchangeTest, DieBlockedByItsOwnMoveChangesSidesAtOnce) {
    // White's die on A6 moves T to D2, where E2, D7 and G5 are all taken.
    setPosition(rows({
        "..... ..... ..... ..... ..... W4512 .....",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... ..... ..... ..... ..... B3156",
        "..... B1532 ..... W5463 ..... ..... .....",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... B4265 ..... W5146 ..... .....",
    }));

    // The arguments are column, then row, so this is A6. A top move goes as many nodes diagonally
    // as the top face shows, here four, and gives the die a quarter turn: 4512 becomes 4651. The
    // turn is what blocks it, because with its old faces it could still go five north from D2 to
    // F2 or one east to D3.
    game.MakeMove(6, 1, Face::Top);

    // The turn passes before the exchange runs. That order lets ExchangePieces, which looks at the
    // side not to move, examine the dice of the side that has just moved.
    EXPECT_EQ(log, (EventLog{redraw(), sideShown(Side::Black),
                             info("Weißer WürfelD 2 wird ausgetauscht.")}));
    EXPECT_EQ(state(), arranged(rows({
                                    "..... ..... ..... ..... ..... ..... .....",
                                    "..... ..... ..... ..... ..... ..... .....",
                                    "..... ..... ..... ..... ..... ..... .....",
                                    "..... B4651 ..... ..... ..... ..... B3156",
                                    "..... B1532 ..... W5463 ..... ..... .....",
                                    "..... ..... ..... ..... ..... ..... .....",
                                    "..... ..... B4265 ..... W5146 ..... .....",
                                }),
                                Side::Black, {"E4", "G5"}, {"D7", "E2", "G3", "D2"}));
}

TEST_F(ExchangeTest, RemoveDieClosesTheGapAndClearsTheLastSlot) {
    const std::string dice = rows({
        "W1532 ..... ..... ..... ..... ..... B1532",
        "..... W2136 ..... ..... ..... ..... .....",
        "..... ..... W3156 ..... ..... ..... .....",
        "..... ..... ..... W4126 ..... ..... .....",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... ..... ..... ..... ..... .....",
    });
    setPosition(dice);

    // Slots count from 1, so this is B2. C3 and D4 move down to slots 2 and 3, and slot 4 must be
    // emptied; a leftover copy of D4 there would fail the comparison, even though it lies beyond
    // the count.
    game.RemoveDie(Side::White, 2);

    // The lists only: the exchange has already given the node its new colour.
    GameState expected = arranged(rows({
                                      "W1532 ..... ..... ..... ..... ..... B1532",
                                      "..... ..... ..... ..... ..... ..... .....",
                                      "..... ..... W3156 ..... ..... ..... .....",
                                      "..... ..... ..... W4126 ..... ..... .....",
                                      "..... ..... ..... ..... ..... ..... .....",
                                      "..... ..... ..... ..... ..... ..... .....",
                                      "..... ..... ..... ..... ..... ..... .....",
                                  }),
                                  Side::White, {"A1", "C3", "D4"}, {"A7"});
    // The text above leaves B2 empty to keep it out of white's list, so its colour is put back
    // here. If RemoveDie emptied the node, an exchange would wipe out the die just handed over.
    expected.Board[at("B2")] = cellOf(Side::White);
    EXPECT_EQ(state(), expected);
}

} // namespace
} // namespace tarvok::test
