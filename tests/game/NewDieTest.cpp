/*
 * Checks the offer that follows when a die comes to stand with 1 on top on G1 or A7: its side may
 * bring in a copy of that die on a free corner. The first tests call OfferNewDie directly on
 * prepared positions and compare the state and the log with expected ones. The later tests go
 * through MakeMove, so the order of redraw, question and change of turn is covered as well.
 * Answers must be in dialogs before the call, and where log is cleared, that happens after the
 * setup so that it holds the events of the call alone.
 */
#include "TestDoubles.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

namespace tarvok::test {
namespace {

// Asked when A1 and G7 are both free. Yes takes A1, No takes G7 and Cancel declines, so No does
// not mean a refusal here as it does in the questions below.
const std::string bothCornersQuestion = "Wollen Sie Ihren Würfel oben links einbringen?\r"
                                        "Ja = Oben links\r"
                                        "Nein = Unten rechts\r"
                                        "Abbrechen = Ich verzichte";
// These four go with a box that has just Yes and No, where No declines.
const std::string topLeftQuestion = "Wollen Sie Ihren Würfel oben links einbringen?";
const std::string bottomRightQuestion = "Wollen Sie Ihren Würfel unten rechts einbringen?";
const std::string topRightQuestion = "Wollen Sie Ihren Würfel oben rechts einbringen?";
const std::string bottomLeftQuestion = "Wollen Sie Ihren Würfel unten links einbringen?";

// One position with the box it must lead to. An empty newDie means that the player declines or
// that no corner is free, and the state must then stay as it was.
struct Offer {
    std::string_view name;
    std::string position;
    std::string_view mover; // node of the die that has just moved
    std::optional<Answer> answer;
    std::optional<AskButtons> buttons; // none: no question
    std::string question;
    std::optional<std::string_view> newDie; // node of the die brought in
};

using NewDieTest = GameTest;

// The corners come in the order A1, G7, A7, G1. If A1 and G7 are both free the player chooses
// between them; otherwise the first free corner in that order is offered alone. A7 and G1 are thus
// reached when A1 and G7 are both taken.
TEST_F(NewDieTest, OfferNamesTheFirstFreeCornerAndPlacesTheAnswer) {
    const std::string bothFree = position({{"G1", "W1245"}, {"D4", "B1532"}});
    const std::string onlyTopLeft = position({{"A7", "W1245"}, {"G7", "B1532"}});
    const std::string onlyBottomRight = position({{"G1", "W1245"}, {"A1", "W1532"}});
    const std::string onlyTopRight = position({{"G1", "W1245"}, {"A1", "B1532"}, {"G7", "W1532"}});
    const std::string onlyBottomLeft =
        position({{"A7", "B1245"}, {"A1", "W1532"}, {"G7", "W1532"}});
    const std::string blackOnWhitesStart = position({{"G1", "B1245"}, {"D4", "W1532"}});
    const std::string noneFree =
        position({{"G1", "W1245"}, {"A1", "B1532"}, {"G7", "W1532"}, {"A7", "B1532"}});
    constexpr auto yesNoCancel = AskButtons::YesNoCancel;
    constexpr auto yesNo = AskButtons::YesNo;

    const Offer cases[] = {
        {"both free, Yes", bothFree, "G1", Answer::Yes, yesNoCancel, bothCornersQuestion, "A1"},
        {"both free, No", bothFree, "G1", Answer::No, yesNoCancel, bothCornersQuestion, "G7"},
        {"both free, Cancel", bothFree, "G1", Answer::Cancel, yesNoCancel, bothCornersQuestion, {}},
        // G1 is free as well, yet only A1 is offered.
        {"only A1 free, Yes", onlyTopLeft, "A7", Answer::Yes, yesNo, topLeftQuestion, "A1"},
        {"only A1 free, No", onlyTopLeft, "A7", Answer::No, yesNo, topLeftQuestion, {}},
        {"only G7 free, Yes", onlyBottomRight, "G1", Answer::Yes, yesNo, bottomRightQuestion, "G7"},
        {"only G7 free, No", onlyBottomRight, "G1", Answer::No, yesNo, bottomRightQuestion, {}},
        {"A1 and G7 taken, Yes", onlyTopRight, "G1", Answer::Yes, yesNo, topRightQuestion, "A7"},
        {"A1 and G7 taken, No", onlyTopRight, "G1", Answer::No, yesNo, topRightQuestion, {}},
        {"A1, G7 and A7 taken, Yes", onlyBottomLeft, "A7", Answer::Yes, yesNo, bottomLeftQuestion,
         "G1"},
        {"A1, G7 and A7 taken, No",
         onlyBottomLeft,
         "A7",
         Answer::No,
         yesNo,
         bottomLeftQuestion,
         {}},
        {"black die on white's start", blackOnWhitesStart, "G1", Answer::Yes, yesNoCancel,
         bothCornersQuestion, "A1"},
        {"all four taken", noneFree, "G1", {}, {}, "", {}},
    };
    for (const Offer& c : cases) {
        SCOPED_TRACE(c.name);
        setPosition(c.position);
        const Side side = game.state().Board.sideAt(at(c.mover)).value();
        const Die moved = dieOn(state(), at(c.mover)).value();
        GameState expected = state();
        // The new die shows the same faces as the moved one and differs in its node alone. It
        // joins the side of the moved die, in the next slot.
        if (c.newDie) {
            Die added = moved;
            added.Pos = at(*c.newDie);
            appendDie(expected, side, added);
        }
        if (c.answer) {
            dialogs.answers = {*c.answer};
        }
        log.clear();

        game.OfferNewDie(moved, side);

        EXPECT_EQ(state(), expected);
        // A redraw comes before the box. It is expected even with all four corners taken, where no
        // question follows.
        EventLog expectedLog{redraw()};
        if (c.buttons) {
            expectedLog.push_back(asked(*c.buttons, c.question));
        }
        EXPECT_EQ(log, expectedLog);
        EXPECT_TRUE(game.state().isConsistent());
    }
}

// Both conditions have to hold: 1 on top, and G1 or A7 as the node. A1 and G7 are corners where
// dice are brought in, but a die standing there earns no offer, and neither does one on A6 right
// beside A7.
TEST_F(NewDieTest, OfferNeedsOneOnTopOnAStartNode) {
    struct Case {
        std::string_view name;
        std::string_view token;
        std::string_view node;
    };
    const Case cases[] = {
        {"1 on top on A1", "W1245", "A1"}, {"1 on top on G7", "B1245", "G7"},
        {"1 on top on D4", "W1532", "D4"}, {"1 on top on A6", "W1532", "A6"},
        {"2 on top on G1", "W2136", "G1"}, {"6 on top on G1", "W6542", "G1"},
        {"5 on top on A7", "B5146", "A7"}, {"3 on top on A7", "W3156", "A7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setPosition(position({{c.node, c.token}}));
        const GameState before = state();
        const Side side = game.state().Board.sideAt(at(c.node)).value();
        log.clear();

        // The position holds a single die, so it is in slot 1 of its side.
        game.OfferNewDie(
            side == Side::White ? game.state().WhiteDice[1] : game.state().BlackDice[1], side);

        EXPECT_EQ(state(), before);
        // Nothing is logged at all, not even the redraw that comes when the conditions hold but
        // the corners are full.
        EXPECT_TRUE(log.empty()) << testing::PrintToString(log);
    }
}

// The start node counts for either colour. B2641 shows 2 on top, 6 north, 4 east, 1 south and 3
// west; rolled north it becomes 1, 2, 4, 5, 3, and the new die takes over these turned faces.
TEST_F(NewDieTest, BlackDieMovedOntoWhitesStartBringsInABlackDie) {
    setPosition(position({{"A7", "B1532"}, {"C4", "W1453"}, {"F1", "B2641"}}), Side::Black);
    dialogs.answers = {Answer::Yes};

    game.MakeMove(1, 6, Face::North); // north 6 from row 6 wraps to G1; south 1 comes on top

    // The second redraw follows the answer, and the turn passes to white after that.
    EXPECT_EQ(log, (EventLog{redraw(), asked(AskButtons::YesNoCancel, bothCornersQuestion),
                             redraw(), sideShown(Side::White)}));
    EXPECT_EQ(game.state().BlackCount, 3);
    // Dice are numbered in reading order, so the one on A7 has slot 1, the one from F1 keeps slot
    // 2 after its move, and the new one gets slot 3.
    EXPECT_EQ(game.state().BlackDice[2], die(1, 2, 4, 5, 3, at("G1")));
    EXPECT_EQ(game.state().BlackDice[3], die(1, 2, 4, 5, 3, at("A1")));
    EXPECT_EQ(game.state().Board(1, 1), cellOf(Side::Black));
    EXPECT_EQ(game.state().WhiteCount, 1);
    EXPECT_TRUE(game.state().isConsistent());
}

TEST_F(NewDieTest, DieBroughtInOnAStartNodeBringsNoFurtherOffer) {
    // A1 and G7 are taken, so the die moved onto G1 offers A7; the new die
    // there also shows 1 on top, but only the moved die counts.
    setPosition(position({{"A1", "B1532"}, {"C4", "W1453"}, {"F1", "W2641"}, {"G7", "B3156"}}));
    dialogs.answers = {Answer::Yes};

    game.MakeMove(1, 6, Face::North);

    // Once A7 is filled all four corners are taken, so a second offer would show as one more
    // redraw and not as a second question. That is why the whole log is compared.
    EXPECT_EQ(log, (EventLog{redraw(), asked(AskButtons::YesNo, topRightQuestion), redraw(),
                             sideShown(Side::Black)}));
    EXPECT_EQ(game.state().WhiteDice[3], die(1, 2, 4, 5, 3, at("A7")));
}

TEST_F(NewDieTest, SideHoldingSevenIsOfferedNoEighthDie) {
    setPosition(position({{"A7", "B1532"},
                          {"B2", "W1532"},
                          {"B5", "W1532"},
                          {"C3", "W1532"},
                          {"D4", "W1532"},
                          {"E5", "W1532"},
                          {"F1", "W2641"},
                          {"F6", "W1532"}}));
    // Guards the setup: with six dice an offer would be due and the test would prove nothing.
    ASSERT_EQ(game.state().WhiteCount, 7);

    game.MakeMove(1, 6, Face::North); // onto G1 with 1 on top, both corners free

    EXPECT_TRUE(std::none_of(dialogs.shown.begin(), dialogs.shown.end(), isQuestion));
    EXPECT_EQ(game.state().WhiteCount, 7);
    EXPECT_EQ(game.state().Board(1, 1), Empty);
    EXPECT_EQ(game.state().Board(7, 7), Empty);
    // F1 is the sixth white die in reading order, and moving does not change its slot.
    EXPECT_EQ(game.state().WhiteDice[6], die(1, 2, 4, 5, 3, at("G1")));
    EXPECT_TRUE(game.state().isConsistent());
    // Whether the offer still redraws is left open; the rest is fixed.
    EventLog withoutRedraws;
    // Filters out the redraws, so the comparison below fixes the order of the win message and the
    // turn indicator however many redraws there are. The turn passes to black even after the win
    // message.
    std::copy_if(log.begin(), log.end(), std::back_inserter(withoutRedraws),
                 [](const std::string& e) { return e != redraw(); });
    EXPECT_EQ(withoutRedraws, (EventLog{plain(WhiteWins), sideShown(Side::Black)}));
}

} // namespace
} // namespace tarvok::test
