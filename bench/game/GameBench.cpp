// The cost of one carried-out move, with its offer check, win test and
// exchange pass, and of listing one die's moves. Every move starts from a
// saved mid-game position; copying the state back is measured on its own
// (Restore) so that MakeMove minus Restore is the move itself.

#include "game/Dialogs.h"
#include "game/Game.h"
#include "game/Notation.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <deque>
#include <iostream>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvok {
namespace {

// Both overrides are empty, so a redraw the game asks for during a timed move costs no more than
// the virtual call.
class QuietView : public GameView {
public:
    void RedrawBoard() override {}
    void ShowSideToMove(Side) override {}
};

// Returns No at once, so a question raised in the middle of a move cannot hold up the timing loop
// waiting for a user.
class NoDialogs : public Dialogs {
public:
    void ShowMessage(std::string_view, MessageStyle) override {}
    Answer Ask(std::string_view, AskButtons) override { return Answer::No; }
};

// Four to seven dice a side, some of them near blocked.
constexpr std::string_view positions[] = {
    "..... W4265 ..... ..... ..... B1245 B5146\n"
    "..... W2641 ..... ..... ..... ..... .....\n"
    "W2413 W1453 ..... W1245 ..... ..... .....\n"
    "..... ..... ..... ..... ..... ..... .....\n"
    "..... ..... ..... ..... ..... ..... B5631\n"
    "..... ..... B5314 ..... ..... ..... .....\n"
    "..... ..... ..... ..... ..... W1324 .....",

    "B1453 ..... ..... ..... ..... ..... .....\n"
    "..... ..... ..... B4126 ..... ..... .....\n"
    "B2136 ..... ..... B1532 ..... ..... .....\n"
    "..... ..... ..... ..... ..... W3156 .....\n"
    "B2413 ..... ..... ..... ..... ..... W3562\n"
    "..... ..... B3562 ..... ..... ..... W6423\n"
    "..... ..... W4265 ..... ..... ..... .....",

    "..... ..... W5631 ..... ..... B1453 .....\n"
    "B2413 ..... ..... ..... ..... ..... .....\n"
    "..... ..... W6235 ..... ..... ..... .....\n"
    "..... W5314 ..... B6423 ..... ..... .....\n"
    "..... B3621 ..... ..... ..... ..... B5463\n"
    "..... ..... ..... W3215 ..... ..... .....\n"
    "..... ..... ..... ..... ..... ..... .....",

    "..... ..... ..... ..... ..... W3621 B6354\n"
    "..... ..... ..... ..... ..... ..... .....\n"
    "W2364 ..... ..... B6423 W3621 ..... .....\n"
    "..... ..... B1453 B3156 ..... ..... .....\n"
    "..... B6354 ..... ..... ..... ..... .....\n"
    "..... ..... ..... ..... ..... B6235 .....\n"
    "..... ..... ..... ..... ..... ..... W2413",

    "..... ..... B4126 ..... ..... ..... .....\n"
    "..... W4265 ..... W3156 ..... B5314 .....\n"
    "..... ..... ..... ..... ..... W1245 .....\n"
    "..... ..... W5146 ..... W6354 ..... B6423\n"
    "..... ..... ..... ..... ..... ..... B1532\n"
    "W2641 ..... ..... ..... ..... B3215 .....\n"
    "..... ..... ..... B2413 ..... ..... .....",

    "..... ..... B5463 W5463 ..... ..... .....\n"
    "..... B6235 B1532 ..... ..... ..... .....\n"
    "W1532 ..... ..... ..... B2413 ..... .....\n"
    "..... ..... ..... ..... W6354 B3621 .....\n"
    "..... ..... ..... ..... ..... ..... B5314\n"
    "B5463 W3215 W1532 ..... ..... ..... .....\n"
    "..... ..... ..... ..... ..... W2364 W5314",
};

// Holds all that one replay needs: the whole position with its side to move already set, the node
// the die stands on, and the face. The moves can therefore be replayed in any order.
struct Move {
    GameState start;
    Node from;
    Face face;
};

// Every carried-out move of either side from every position.
struct Fixture {
    QuietView view;
    NoDialogs dialogs;
    // Must stay declared after view and dialogs, since members are initialised in declaration
    // order and the constructor is handed both. The callback gives the same number at every call,
    // so nothing drawn from it varies between runs.
    Game game{view, dialogs, [] { return 0.0; }};
    std::vector<Move> moves;
    std::vector<GameState> states;

    // Fills states and moves once, before any timing. Six positions with either side to move give
    // twelve states.
    Fixture() {
        for (std::string_view text : positions) {
            std::optional<GameState> parsed = parsePosition(text);
            // Ends the run here, as the code below dereferences the result and an empty optional
            // must not be dereferenced.
            if (!parsed) {
                std::cerr << "Bad benchmark position:\n" << text << "\n";
                std::abort();
            }
            for (Side side : BothSides) {
                GameState s = *parsed;
                // Set before the state is stored and handed to the game, so that the move test
                // below and every later replay see the same side to move.
                s.SideToMove = side;
                states.push_back(s);
                game.setPosition(s);
                // Slots count from 1, so the last die sits at index count and the loop includes
                // it.
                for (int slot = 1; slot <= s.count(side); ++slot) {
                    const Die& d = s.dice(side)[slot];
                    for (Face face : RulesOrder) {
                        // Asks the game's own state, which setPosition has just made equal to s.
                        // Only moves that pass are kept, so refused ones don't pull down the
                        // average.
                        if (game.state().TestMove(d, face)) {
                            moves.push_back({s, d.Pos, face});
                        }
                    }
                }
            }
        }
    }
};

// Built at the first call and shared by the three benchmarks. Each calls it ahead of its loop, so
// the set-up stays out of the measured time, even when the library runs a benchmark function
// several times.
Fixture& fixture() {
    static Fixture f;
    return f;
}

// What MakeMove's figure spends on setting its position; the move costs
// the difference.
void Restore(benchmark::State& state) {
    Fixture& f = fixture();
    std::size_t i = 0;
    for (auto _ : state) {
        const Move& m = f.moves[i];
        f.game.setPosition(m.start);
        // This and the next line keep the compiler from dropping the writes to a state that
        // nothing else here reads.
        benchmark::DoNotOptimize(f.game.state());
        benchmark::ClobberMemory();
        // Wraps round by comparison, which spares the timed loop a division: with three moves, i
        // runs 0, 1, 2, 0.
        i = i + 1 == f.moves.size() ? 0 : i + 1;
    }
}
BENCHMARK(Restore);

// The loop matches Restore line for line but for the one call to MakeMove. A change to either loop
// belongs in both, or their difference no longer gives the move alone.
void MakeMove(benchmark::State& state) {
    Fixture& f = fixture();
    std::size_t i = 0;
    for (auto _ : state) {
        const Move& m = f.moves[i];
        // The previous pass has altered the board, so each move needs its own starting position
        // put back first.
        f.game.setPosition(m.start);
        f.game.MakeMove(m.from.column, m.from.row, m.face);
        benchmark::DoNotOptimize(f.game.state());
        benchmark::ClobberMemory();
        i = i + 1 == f.moves.size() ? 0 : i + 1;
    }
    // Reports how many different moves the average is taken over.
    state.counters["moves"] = static_cast<double>(f.moves.size());
}
BENCHMARK(MakeMove);

void ListMoves(benchmark::State& state) {
    Fixture& f = fixture();
    // One game per position, so each die is listed on its own board.
    std::deque<Game> games; // a Game is neither copied nor moved
    // The pointers refer to elements of games; a deque leaves its elements in place when it grows
    // at the end. The dice are copies.
    std::vector<std::pair<const Game*, Die>> dice;
    for (const GameState& s : f.states) {
        Game& g = games.emplace_back(f.view, f.dialogs, [] { return 0.0; });
        g.setPosition(s);
    }
    for (const Game& g : games) {
        for (int slot = 1; slot <= g.state().count(g.state().SideToMove); ++slot) {
            dice.emplace_back(&g, g.state().dice(g.state().SideToMove)[slot]);
        }
    }
    std::size_t i = 0;
    for (auto _ : state) {
        // Nothing is restored between passes: the listing goes through a pointer to a const Game,
        // and each die stays paired with the board it stands on.
        MoveList list = dice[i].first->state().ListMoves(dice[i].second);
        benchmark::DoNotOptimize(list);
        i = i + 1 == dice.size() ? 0 : i + 1;
    }
}
BENCHMARK(ListMoves);

} // namespace
} // namespace tarvok

BENCHMARK_MAIN();
