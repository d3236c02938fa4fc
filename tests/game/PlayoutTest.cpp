// Random games with fixed seeds: legal and illegal choices, random answers to
// every question, now and then a new game. Every invariant is checked after
// every call, and every outcome against what the choice must lead to.

#include "TestDoubles.h"
#include "tests/common/MoveOracle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <utility>

namespace tarvok::test {
namespace {

// Eight seeds with 15000 calls each make 120000 calls when no game fails.
constexpr std::array<std::uint64_t, 8> Seeds{1, 2, 3, 5, 8, 13, 21, 20240613};
constexpr int CallsPerSeed = 15000;
// A side to move may hold no die or only blocked ones; a new game ends that.
constexpr int CallsWithoutAMoveBeforeANewGame = 200;

// Tells the five faces from other values that a cast can put into a Face.
bool isDirection(Face face) {
    return std::find(RulesOrder.begin(), RulesOrder.end(), face) != RulesOrder.end();
}

// Looks up the targets with the oracle and not with the engine, so a wrong MoveTarget cannot hide
// a blocked die. North and south share a target, as do east and west, so three occupied nodes are
// enough to block a die.
bool isBlocked(const GameState& s, const Die& d) {
    for (Face face : RulesOrder) {
        if (s.Board[walkedTarget(d, face)] == Empty) {
            return false;
        }
    }
    return true;
}

// Plays random calls against one Game and judges each result. run starts new games and loops over
// choose and play; play makes the call and compares the outcome with what the state before it
// demands; check turns the first mismatch into a report and ends the run. Choices, answers and
// starting numbers come from the one generator, so a seed and a call number are enough to find a
// failure again. The callbacks hold a pointer to this object, so it must stay where it was built.
class Playout {
public:
    explicit Playout(std::uint64_t seed) : m_seed(seed), m_rng(seed) {
        m_dialogs.fallback = [this](AskButtons buttons) {
            // A box with two buttons draws from 0 and 1, so Cancel is answered just where the box
            // has it.
            const int pick = below(buttons == AskButtons::YesNoCancel ? 3 : 2);
            return pick == 0 ? Answer::Yes : pick == 1 ? Answer::No : Answer::Cancel;
        };
    }

    // How much of the rules the random games reached.
    struct Stats {
        int carried = 0;
        int questions = 0;
        int exchanges = 0;
        int wins = 0;
    } stats;

    // Returns false after the first failure, which says all there is to say.
    bool run(int calls, int& made) {
        int sinceLastMove = 0;
        for (int step = 0; step < calls; ++step) {
            // The first step always starts a game, since there are no dice before it. Later ones
            // come about once in 500 calls, or after 200 calls in a row without a carried-out
            // move.
            if (step == 0 || below(500) == 0 || sinceLastMove >= CallsWithoutAMoveBeforeANewGame) {
                newGame();
                sinceLastMove = 0;
                if (!check(m_game.state().isConsistent(&m_why), step, "new game inconsistent")) {
                    return false;
                }
            }
            const Choice choice = choose();
            const bool carried = play(choice, step);
            ++made;
            // play returns false for a refused call as well as for a failed check, so m_failed has
            // to tell the two apart.
            if (m_failed) {
                return false;
            }
            sinceLastMove = carried ? 0 : sinceLastMove + 1;
            stats.carried += carried ? 1 : 0;
        }
        return true;
    }

private:
    struct Choice {
        std::int16_t column;
        std::int16_t row;
        std::optional<Face> face; // none: a double-click beside every face
    };

    // Gives 0 to n - 1; n must be positive. The standard fixes the output of mt19937_64 but not
    // that of its distributions, so the plain remainder keeps a seed's games the same with every
    // library.
    int below(int n) { return static_cast<int>(m_rng() % static_cast<std::uint64_t>(n)); }

    void newGame() {
        // A report on a failed new game must not show the last call of the game before it.
        m_haveCall = false;
        m_why.clear();
        m_game.ThrowDice();
        // Half the games start crowded, where dice get blocked and exchanged.
        if (below(2) == 0) {
            // Up to 12 tries. A try that hits an occupied node or a full side is skipped, so fewer
            // dice may come in.
            for (int extra = below(13); extra > 0; --extra) {
                const Side side = static_cast<Side>(below(2));
                const Node n{static_cast<std::int16_t>(1 + below(7)),
                             static_cast<std::int16_t>(1 + below(7))};
                if (m_game.state().count(side) < SlotsPerSide && m_game.state().Board[n] == Empty) {
                    // Starts from the white die just thrown and turns it up to seven times, which
                    // yields real orientations alone. The node it carries does not matter, as
                    // AddDie sets the new one.
                    Die d = m_game.state().WhiteDice[1];
                    for (int turns = below(8); turns > 0; --turns) {
                        GameState::TurnDie(d, RulesOrder[below(5)]);
                    }
                    m_game.AddDie(d, n.column, n.row, side);
                }
            }
        }
        m_dialogs.shown.clear();
    }

    double draw() {
        // Now and then the extremes of the range.
        switch (below(16)) {
        case 0:
            return 0.0;
        case 1:
            return std::nextafter(1.0, 0.0);
        default:
            // Keeps the top 53 bits and scales them by 2^-53. The result is at least 0 and at most
            // the largest double below 1.
            return static_cast<double>(m_rng() >> 11) * 0x1.0p-53;
        }
    }

    Choice choose() {
        // Now and then no face, or a value that is none of the five.
        static constexpr std::array<std::optional<Face>, 8> faces{
            Face::North, Face::South,  Face::East,     Face::West,
            Face::Top,   std::nullopt, OutsideTheFive, static_cast<Face>(-1)};
        static constexpr std::array<std::int16_t, 5> offBoard{0, 8, -1, 32767, -32768};
        Choice c{};
        // One pick in four draws from all eight entries, three of which are no valid face, so
        // about 3 in 32 calls carry none of the five.
        c.face = faces[below(4) == 0 ? below(8) : below(5)];
        const int kind = below(20);
        const Side mover = m_game.state().SideToMove;
        const Side side = kind < 3 ? opponent(mover) : mover;
        // Of the 20 kinds, 0 to 14 aim at an existing die, 15 to 18 at any node and 19 off the
        // board. If the chosen side has no dice, kinds 0 to 14 fall through to a random node.
        // Slots count from 1, hence the 1 added to the index.
        if (kind < 15 && m_game.state().count(side) > 0) {
            // A die of the side to move, or (kinds 0-2) of the opponent.
            const Node n = m_game.state().dice(side)[1 + below(m_game.state().count(side))].Pos;
            c.column = n.column;
            c.row = n.row;
        } else if (kind < 19) {
            c.column = static_cast<std::int16_t>(1 + below(7));
            c.row = static_cast<std::int16_t>(1 + below(7));
        } else {
            c.column = static_cast<std::int16_t>(1 + below(7));
            c.row = offBoard[below(5)];
            // One coordinate is on the board and the other is not; the swap decides which.
            if (below(2) == 0) {
                std::swap(c.column, c.row);
            }
        }
        return c;
    }

    // Plays one call and checks it; returns whether the move was carried out.
    bool play(const Choice& c, int step) {
        // Has to be a copy, since the game changes its own state during the call. check also
        // prints it in its report.
        m_before = m_game.state();
        const GameState& before = m_before;
        m_dialogs.shown.clear();
        const int redraws = m_view.redraws;
        const std::size_t sides = m_view.sidesShown.size();

        m_game.MakeMove(c.column, c.row, c.face);

        m_call = c;
        m_haveCall = true;
        const GameState& after = m_game.state();
        if (!check(after.isConsistent(&m_why), step, "inconsistent state")) {
            return false;
        }
        m_why.clear();
        if (!check(after.WhiteCount >= 0 && after.WhiteCount <= 7 && after.BlackCount >= 0 &&
                       after.BlackCount <= 7,
                   step, "count outside 0-7")) {
            return false;
        }

        // What the choice must lead to, from the state before it.
        std::string_view refusal;
        // A missing face or a place off the board must pass without any message, so this is
        // settled before the board is read.
        bool ignored = !c.face || !BoardTable::isNode(c.column, c.row);
        if (!ignored) {
            // The order of the questions matters: an opponent's die whose target is taken must be
            // refused as not its turn. A value that is none of the five faces is refused like a
            // taken target, and testing it first keeps it away from walkedTarget.
            const std::int16_t v = before.Board(c.column, c.row);
            if (v == Empty) {
                refusal = NoDieHere;
            } else if (v != cellOf(before.SideToMove)) {
                refusal = NotYourTurn;
            } else if (!isDirection(*c.face) ||
                       before.Board[walkedTarget(dieOn(before, {c.column, c.row}).value(),
                                                 *c.face)] != Empty) {
                refusal = TargetTaken;
            }
        }
        const bool noViewCalls = m_view.redraws == redraws && m_view.sidesShown.size() == sides;
        if (ignored || !refusal.empty()) {
            const bool messageRight =
                ignored ? m_dialogs.shown.empty() : m_dialogs.shown == EventLog{info(refusal)};
            // The result can be ignored: the method returns false either way, and a failure is
            // remembered in m_failed.
            check(after == before && noViewCalls && messageRight, step,
                  ignored ? "ignored call changed something" : "refusal went wrong");
            return false;
        }

        // The die stands where its walk ends, rolled that way, in either
        // colour: the exchange may have taken it at once.
        const Die chosen = dieOn(before, {c.column, c.row}).value();
        // Comparing faces and node but not colour still pins down the move, since an exchange
        // leaves both as they were.
        const std::optional<Die> landed = dieOn(after, walkedTarget(chosen, *c.face));
        if (!check(landed && landed->Faces == rolledFaces(chosen, *c.face), step,
                   "the die did not land where its walk ends, rolled that way")) {
            return false;
        }
        const Side moved = before.SideToMove;
        const int diceBefore = before.WhiteCount + before.BlackCount;
        const int diceAfter = after.WhiteCount + after.BlackCount;
        const auto questions =
            std::count_if(m_dialogs.shown.begin(), m_dialogs.shown.end(), isQuestion);
        // One die more is allowed only together with a question. A question that is declined
        // leaves the number as it was, and so does an exchange, which just changes a colour.
        const bool newDieExpected = questions == 1 && diceAfter == diceBefore + 1;
        // The conditions stop at the first that fails, so one report is written and not several.
        if (!check(after.SideToMove == opponent(moved), step, "turn not passed") ||
            !check(m_view.sidesShown.size() == sides + 1 &&
                       m_view.sidesShown.back() == after.SideToMove,
                   step, "turn indicator not set once to the new side") ||
            !check(m_view.redraws > redraws, step, "no redraw") ||
            !check(questions <= 1, step, "more than one question") ||
            !check(diceAfter == diceBefore || newDieExpected, step, "dice appeared or vanished")) {
            return false;
        }
        stats.questions += static_cast<int>(questions);
        for (const std::string& m : m_dialogs.shown) {
            // Exchanges and wins are counted from the texts of the boxes, so a change of wording
            // would leave these totals too low for the test at the end.
            stats.exchanges += m.find("ausgetauscht") != std::string::npos ? 1 : 0;
            stats.wins += m == plain(WhiteWins) || m == plain(BlackWins) ? 1 : 0;
            if (!check(m != info(NoDieHere) && m != info(NotYourTurn) && m != info(TargetTaken),
                       step, "refusal message on a carried-out move")) {
                return false;
            }
        }
        // After the exchange, every die of the side that moved can move, unless
        // the side now to move already held seven and could take no more.
        for (int slot = 1; slot <= after.count(moved); ++slot) {
            if (!check(!isBlocked(after, after.dice(moved)[slot]) ||
                           after.count(after.SideToMove) == 7,
                       step, "a blocked die was left with the side that moved")) {
                return false;
            }
        }
        return true;
    }

    // Passes a true condition straight through. On the first false one it records a test failure
    // with the seed, the call, the positions before and after, and the boxes shown.
    bool check(bool ok, int step, std::string_view what) {
        if (ok) {
            return true;
        }
        m_failed = true;
        std::ostringstream report;
        report << what << " (seed " << m_seed << ", call " << step << ")";
        if (!m_why.empty()) {
            report << ": " << m_why;
        }
        if (m_haveCall) {
            report << "\nMakeMove(" << m_call.column << ", " << m_call.row << ", ";
            if (m_call.face) {
                report << "face " << static_cast<int>(*m_call.face) << " (" << *m_call.face << ")";
            } else {
                report << "no face";
            }
            report << ") with " << (m_before.SideToMove == Side::White ? "white" : "black")
                   << " to move on\n"
                   << formatPosition(m_before);
        }
        report << "\nafterwards:\n" << formatPosition(m_game.state()) << "\nboxes:";
        for (const std::string& m : m_dialogs.shown) {
            report << "\n  " << m;
        }
        ADD_FAILURE() << report.str();
        return false;
    }

    std::uint64_t m_seed;
    std::mt19937_64 m_rng;
    // The view and the dialogs come before the game, because members are built in the order of
    // declaration and the game is given both.
    RecordingView m_view;
    ScriptedDialogs m_dialogs;
    Game m_game{m_view, m_dialogs, [this] { return draw(); }};
    Choice m_call{};
    GameState m_before;
    bool m_haveCall = false;
    std::string m_why;
    bool m_failed = false;
};

TEST(PlayoutTest, RandomGamesKeepEveryInvariant) {
    int made = 0;
    Playout::Stats total;
    for (std::uint64_t seed : Seeds) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Playout playout(seed);
        // The result is not needed, as check has already recorded a failure; the counts up to that
        // point still go into the totals.
        playout.run(CallsPerSeed, made);
        total.carried += playout.stats.carried;
        total.questions += playout.stats.questions;
        total.exchanges += playout.stats.exchanges;
        total.wins += playout.stats.wins;
    }
    // Fewer calls mean that games broke off early. One seed stopping at once would still leave
    // 105000, but then its own failure is on record.
    EXPECT_GE(made, 100000);
    // The games must reach every follow-up, not only refusals.
    EXPECT_GT(total.carried, made / 5);
    // Without these lower bounds a change that made questions, exchanges or wins rare would leave
    // the checks above passing with little to check.
    EXPECT_GT(total.questions, 100);
    EXPECT_GT(total.exchanges, 100);
    EXPECT_GT(total.wins, 10);
    std::cout << made << " calls, " << total.carried << " moves, " << total.questions
              << " questions, " << total.exchanges << " exchanges, " << total.wins
              << " win messages\n";
}

} // namespace
} // namespace tarvok::test
