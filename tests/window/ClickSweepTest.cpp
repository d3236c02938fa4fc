// Every pixel of the client area: FaceAtPoint names the face whose region
// (the rules' table of regions around each top face) holds it, or none. Then every face so named (a
// node and a face, or none) is played from the same position each time, once by the rules alone,
// judged by the move's oracle, and through the real double-click handler at
// the first and the last of its pixels, which must do the same.

#include "WindowTestSupport.h"

#include "tests/common/Dice.h"
#include "tests/common/MoveOracle.h"

#include "board/Grid.h"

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
    Side side;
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
    {"mid-game, white to move", MidGame, Side::White},
    {"mid-game, black to move", MidGame, Side::Black},
    {"crowded, white to move", Crowded, Side::White},
    {"crowded, black to move", Crowded, Side::Black},
};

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
    } else if (start.Board[node] != cellOf(start.SideToMove)) {
        refusal = NotYourTurn;
    } else if (start.Board[walkedTarget(*d, *hit.face)] != Empty) {
        refusal = TargetTaken;
    }
    if (!refusal.empty()) {
        const EventLog expected{info(refusal)};
        return after == start && shown == expected ? "" : "not refused as it should be";
    }
    // Carried out: the die stands where its walk ends, rolled that way, in
    // either colour (it may have been exchanged), and the turn has passed.
    const std::optional<Die> moved = dieOn(after, walkedTarget(*d, *hit.face));
    if (!moved || moved->Faces != rolledFaces(*d, *hit.face)) {
        return "the die did not land where its walk ends, rolled that way";
    }
    if (after.SideToMove != opponent(start.SideToMove)) {
        return "the turn did not pass";
    }
    return "";
}

// The face whose region holds the point, by the rules' table of regions
// around the centre of each top face, for faces of span s; none between
// them. Compared doubled, so that half a span needs no rounding.
std::optional<FaceHit> faceByRegions(int x, int y, int s) {
    auto floorDiv = [](int a, int b) { return a / b - (a % b != 0 && a < 0 ? 1 : 0); };
    const int nearColumn = floorDiv(x - 89, 96) + 1;
    const int nearRow = floorDiv(y - 56, 80) + 1;
    std::optional<FaceHit> found;
    int regions = 0;
    for (int column = nearColumn; column <= nearColumn + 1; ++column) {
        for (int row = nearRow; row <= nearRow + 1; ++row) {
            const int p = 2 * (x - (89 + 96 * (column - 1)));
            const int q = 2 * (y - (56 + 80 * (row - 1)));
            const bool across = -s <= p && p <= s;
            const bool down = -s <= q && q <= s;
            std::optional<Face> face;
            if (across && down) {
                face = Face::Top;
            } else if (across && -3 * s <= q && q < -s) {
                face = Face::North;
            } else if (across && s < q && q <= 3 * s) {
                face = Face::South;
            } else if (down && s < p && p <= 3 * s) {
                face = Face::East;
            } else if (down && -3 * s <= p && p < -s) {
                face = Face::West;
            }
            if (face) {
                ++regions;
                found = FaceHit{{static_cast<std::int16_t>(column), static_cast<std::int16_t>(row)},
                                face};
            }
        }
    }
    EXPECT_LE(regions, 1) << "regions overlap at (" << x << ", " << y << ")";
    return found;
}

using FaceKey = std::tuple<int, int, std::optional<Face>>;

// What a face's pixels have in common: the hit, and the first and the last
// of them in reading order.
struct FacePixels {
    FaceHit hit;
    QPoint first;
    QPoint last;
};

class ClickSweep : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        newGame(3, 5); // so the dice have been drawn and the pen is 2 wide
    }

    // The pure path plays on a game of its own.
    void setRules(const GameState& s) {
        ASSERT_TRUE(rules.game.setPosition(s));
        rules.dialogs.shown.clear();
    }

    RulesAlone rules;
};

TEST_F(ClickSweep, EveryPixelPlaysTheMoveItsFaceNamesOrNothing) {
    const auto started = std::chrono::steady_clock::now();
    const int span = grid::faceSpan(form.penWidth());
    ASSERT_EQ(span, 22);
    std::map<FaceKey, FacePixels> faces;
    for (int y = 0; y < grid::ClientHeight; ++y) {
        for (int x = 0; x < grid::ClientWidth; ++x) {
            const FaceHit hit = form.FaceAtPoint(x, y);
            const std::optional<FaceHit> region = faceByRegions(x, y, span);
            ASSERT_EQ(hit.face, region ? region->face : std::nullopt)
                << "(" << x << ", " << y << ")";
            if (region) {
                ASSERT_EQ(hit.node, region->node) << "(" << x << ", " << y << ")";
            }
            const FaceKey key = hit.face ? FaceKey{hit.node.column, hit.node.row, hit.face}
                                         : FaceKey{0, 0, std::nullopt};
            faces.try_emplace(key, FacePixels{hit, {x, y}, {x, y}}).first->second.last = {x, y};
        }
    }
    // The board's 245 faces, those of the margins and none.
    EXPECT_GT(faces.size(), 245U);

    long long played = 0;
    for (const Sweep& sweep : sweeps) {
        SCOPED_TRACE(sweep.name);
        std::optional<GameState> parsed = parsePosition(sweep.position);
        ASSERT_TRUE(parsed);
        GameState start = *parsed;
        start.SideToMove = sweep.side;
        ASSERT_TRUE(start.isConsistent());

        int moves = 0;
        for (const auto& [key, pixels] : faces) {
            const FaceHit& hit = pixels.hit;
            setRules(start);
            rules.game.MakeMove(hit.node.column, hit.node.row, hit.face);
            const GameState after = rules.game.state();
            ASSERT_EQ(judge(start, hit, after, rules.dialogs.shown), "")
                << "face " << testing::PrintToString(hit.face) << " of "
                << testing::PrintToString(hit.node) << "\nfrom" << testing::PrintToString(start);
            moves += after == start ? 0 : 1;

            for (const QPoint point : {pixels.first, pixels.last}) {
                showPosition(start);
                dialogs.shown.clear();
                doubleClick(point);
                ++played;
                ASSERT_EQ(state(), after)
                    << "the real handler at (" << point.x() << ", " << point.y() << ")";
                ASSERT_EQ(dialogs.shown, rules.dialogs.shown)
                    << "the real handler at (" << point.x() << ", " << point.y() << ")";
            }
        }
        EXPECT_GT(moves, 3) << "the position offers moves to click";
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    std::cout << grid::ClientWidth * grid::ClientHeight << " pixels, " << faces.size() << " faces, "
              << played << " double-clicks through the window, in " << took.count() << " s\n";
}

} // namespace
} // namespace tarvok::test
