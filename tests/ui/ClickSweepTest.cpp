// Every pixel of the client area double-clicked in turn, from the same
// position each time: each click either changes nothing or plays exactly the
// move that FaceAtPoint names. The pure path (FaceAtPoint, then MakeMove)
// takes every pixel; the real double-click handler a sample of them.

#include "UiTestSupport.h"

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

const Die* dieOn(const GameState& s, Node n) {
    for (std::int16_t side : {White, Black}) {
        for (int slot = 1; slot <= s.count(side); ++slot) {
            if (s.dice(side)[slot].Pos == n) {
                return &s.dice(side)[slot];
            }
        }
    }
    return nullptr;
}

// Empty when the result is what the click on hit must give from start.
std::string judge(const GameState& start, const FaceHit& hit, const GameState& after,
                  const std::vector<Shown>& shown) {
    std::string why;
    if (!after.isConsistent(&why)) {
        return "inconsistent: " + why;
    }
    const bool onNode = BoardTable::isNode(hit.column, hit.row);
    if (hit.letter.empty() || !onNode) {
        return after == start && shown.empty() ? "" : "a click on no face did something";
    }
    const Node node{static_cast<std::int16_t>(hit.column), static_cast<std::int16_t>(hit.row)};
    const Die* d = dieOn(start, node);
    std::string_view refusal;
    if (!d) {
        refusal = NoDieHere;
    } else if (start.Board[node] != start.SideToMove) {
        refusal = NotYourTurn;
    } else if (start.Board[expectedTarget(*d, hit.letter)] != Empty) {
        refusal = "Das Zielfeld ist bereits besetzt.";
    }
    if (!refusal.empty()) {
        const std::vector<Shown> expected{info(refusal)};
        return after == start && shown == expected ? "" : "not refused as it should be";
    }
    // Carried out: the die stands on its target, turned that way, in either
    // colour (it may have been exchanged), and the turn has passed.
    Die turned = *d;
    Game::TurnDie(turned, hit.letter);
    const Die* moved = dieOn(after, expectedTarget(*d, hit.letter));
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
        dialogs.shown.clear();
    }

    Game& game() { return form.game(); }

    void setState(const GameState& s) {
        static_cast<GameState&>(game()) = s;
        dialogs.shown.clear();
    }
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
        setState(start);
        form.RedrawBoard();

        // The outcome of each face once, so that every pixel of one face
        // must give the same.
        std::map<std::tuple<int, int, std::string_view>, GameState> outcomes;
        int moves = 0;
        for (int y = 0; y < geometry::ClientHeight; ++y) {
            for (int x = 0; x < geometry::ClientWidth; ++x) {
                const FaceHit hit = form.FaceAtPoint(x, y);
                setState(start);
                game().MakeMove(static_cast<std::int16_t>(hit.column),
                                static_cast<std::int16_t>(hit.row), hit.letter);
                ++clicks;
                const GameState after = game();
                const std::string fault = judge(start, hit, after, dialogs.shown);
                ASSERT_EQ(fault, "") << "double-click at (" << x << ", " << y << "), face \""
                                     << hit.letter << "\" of column " << hit.column << ", row "
                                     << hit.row << "\nfrom" << testing::PrintToString(start);
                const auto [known, fresh] =
                    outcomes.try_emplace({hit.column, hit.row, hit.letter}, after);
                ASSERT_TRUE(fresh || known->second == after) << "(" << x << ", " << y << ")";
                moves += fresh && !(after == start) ? 1 : 0;

                if ((y * geometry::ClientWidth + x) % SampleStride == 0) {
                    setState(start);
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
