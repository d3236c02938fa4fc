// Every pixel of the client area double-clicked in turn, from the same
// position each time: each click either changes nothing or plays exactly the
// move that FaceAtPoint names. The pure path (FaceAtPoint, then MakeMove)
// takes every pixel; the real double-click handler a sample of them.

#include "UiTestSupport.h"

#include "tests/common/Dice.h"
#include "tests/common/ExpectedTarget.h"

#include "ui/BoardGeometry.h"

#include <chrono>
#include <iostream>
#include <map>
#include <optional>
#include <tuple>

namespace tarvok::test {
namespace {

struct Sweep {
    const char* name;
    std::string_view position;
    std::int16_t side;
};

constexpr std::string_view MidGame = "..... ..... W3215 ..... ..... ..... B1532\n"
                                     "..... ..... ..... ..... ..... ..... .....\n"
                                     "..... B4265 ..... ..... ..... ..... .....\n"
                                     "..... ..... ..... W6354 ..... ..... .....\n"
                                     "..... ..... ..... ..... ..... B2364 .....\n"
                                     "..... ..... ..... ..... ..... ..... .....\n"
                                     "W1453 ..... ..... ..... ..... ..... .....";

// Seven dice a side: blocked dice, exchanges and win messages.
constexpr std::string_view Crowded = "W1245 B5146 ..... W2413 ..... B3621 B1532\n"
                                     "..... W4512 B6235 ..... W5314 ..... .....\n"
                                     "B3156 ..... ..... B2641 ..... W6542 .....\n"
                                     "..... ..... W4126 ..... ..... ..... B5463\n"
                                     "..... ..... ..... ..... ..... ..... .....\n"
                                     "..... ..... ..... ..... ..... ..... .....\n"
                                     "W1453 ..... ..... ..... ..... ..... .....";

const Sweep sweeps[] = {
    {"mid-game, white to move", MidGame, White},
    {"mid-game, black to move", MidGame, Black},
    {"crowded, white to move", Crowded, White},
    {"crowded, black to move", Crowded, Black},
};

// Every SampleStride-th pixel also goes through the real handler.
constexpr int SampleStride = 211;

// Empty when the result is what the click on hit must give from start.
std::string judge(const GameState& start, const FaceHit& hit, const GameState& after,
                  const EventLog& shown) {
    std::string why;
    if (!after.isConsistent(&why)) {
        return "inconsistent: " + why;
    }
    const Node node = hit.node;
    if (!hit.face || !BoardTable::isNode(node.column, node.row)) {
        return after == start && shown.empty() ? "" : "a click on no face did something";
    }
    const std::optional<Die> d = dieOn(start, node);
    std::string_view refusal;
    if (!d) {
        refusal = NoDieHere;
    } else if (start.Board[node] != start.SideToMove) {
        refusal = NotYourTurn;
    } else if (start.Board[expectedTarget(*d, *hit.face)] != Empty) {
        refusal = TargetTaken;
    }
    if (!refusal.empty()) {
        const EventLog expected{info(refusal)};
        return after == start && shown == expected ? "" : "not refused as it should be";
    }
    // Carried out: the die stands on its target, turned that way, in either
    // colour (it may have been exchanged), and the turn has passed.
    Die turned = *d;
    Game::TurnDie(turned, *hit.face);
    const std::optional<Die> moved = dieOn(after, expectedTarget(*d, *hit.face));
    if (!moved || moved->Faces != turned.Faces) {
        return "the die did not land where the face points, turned that way";
    }
    if (after.SideToMove != 1 - start.SideToMove) {
        return "the turn did not pass";
    }
    return "";
}

class ClickSweep : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        newGame(3, 5); // so the dice have been drawn and the pen is 2 wide
    }

    // The pure path plays on a game of its own: no window to redraw
    // millions of times.
    void setRules(const GameState& s) {
        static_cast<GameState&>(rules.game) = s;
        rules.dialogs.shown.clear();
    }

    RulesAlone rules;
};

TEST_F(ClickSweep, EveryPixelPlaysTheMoveItsFaceNamesOrNothing) {
    const auto started = std::chrono::steady_clock::now();
    long long clicks = 0;
    long long handled = 0;
    for (const Sweep& sweep : sweeps) {
        SCOPED_TRACE(sweep.name);
        std::optional<GameState> parsed = parsePosition(sweep.position);
        ASSERT_TRUE(parsed);
        GameState start = *parsed;
        start.SideToMove = sweep.side;
        ASSERT_TRUE(start.isConsistent());
        showPosition(start);

        // The outcome of each face once, so that every pixel of one face
        // must give the same.
        std::map<std::tuple<int, int, std::optional<Face>>, GameState> outcomes;
        int moves = 0;
        for (int y = 0; y < geometry::ClientHeight; ++y) {
            for (int x = 0; x < geometry::ClientWidth; ++x) {
                const FaceHit hit = form.FaceAtPoint(x, y);
                setRules(start);
                rules.game.MakeMove(hit.node.column, hit.node.row, hit.face);
                ++clicks;
                const GameState after = rules.game;
                const std::string fault = judge(start, hit, after, rules.dialogs.shown);
                ASSERT_EQ(fault, "") << "double-click at (" << x << ", " << y << "), face "
                                     << testing::PrintToString(hit.face) << " of "
                                     << testing::PrintToString(hit.node) << "\nfrom"
                                     << testing::PrintToString(start);
                const auto [known, fresh] =
                    outcomes.try_emplace({hit.node.column, hit.node.row, hit.face}, after);
                ASSERT_TRUE(fresh || known->second == after) << "(" << x << ", " << y << ")";
                moves += fresh && !(after == start) ? 1 : 0;

                if ((y * geometry::ClientWidth + x) % SampleStride == 0) {
                    showPosition(start);
                    doubleClick({x, y});
                    ++handled;
                    ASSERT_EQ(state(), after) << "the real handler at (" << x << ", " << y << ")";
                }
            }
        }
        EXPECT_GT(moves, 3) << "the position offers moves to click";
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    std::cout << clicks << " double-clicks on the rules, " << handled << " through the window, in "
              << took.count() << " s\n";
}

} // namespace
} // namespace tarvok::test
