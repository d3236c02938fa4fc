#pragma once

#include "game/Dialogs.h"
#include "game/GameState.h"
#include "game/GameView.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace tarvok {

// Returns r with 0 <= r < 1.
using RandomSource = std::function<double()>;

// The rules. The state changes only through the operations below; refusals
// are messages through Dialogs and leave it as it was; nothing here throws.
class Game {
public:
    Game(GameView& view, Dialogs& dialogs, RandomSource random);
    // A copy would redraw the same window and ask through the same dialogs;
    // copy the state for a "what if".
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    const GameState& state() const { return m_state; }
    // Sets a whole position, as a test, a benchmark or a load needs: counts
    // a change, forgets the last move and the winners. Neither draws nor
    // shows the side to move. A position that breaks an invariant is refused
    // (false), and nothing changes.
    bool setPosition(const GameState& position);

    void ThrowDice();
    // Does nothing for a node outside the board or a side that holds seven.
    void AddDie(const Die& die, std::int16_t column, std::int16_t row, Side side);

    // Without a face (a point beside every face) nothing happens.
    void MakeMove(std::int16_t column, std::int16_t row, std::optional<Face> face);
    void OfferNewDie(const Die& die, Side side);
    void ExchangePieces();
    // Does nothing for a slot outside 1..count of the side.
    void RemoveDie(Side side, std::int16_t slot);

    // What the last call of MakeMove did; null when it refused, when it
    // had no face, or when a new game has begun since.
    const MoveRecord* lastMove() const { return m_moved ? &m_lastMove : nullptr; }
    // The sides announced as winners since the game began, in the order of
    // their first announcement: a win stays won while play goes on.
    std::span<const Side> winners() const { return m_winners; }
    // Counts the changes of the game: each new game, set position and
    // carried-out move. What was read from the game while the count was
    // different belongs to another game, even if the positions are equal.
    std::uint64_t changeCount() const { return m_changes; }

private:
    // The follow-ups' own steps, which also write the record of the move.
    void announceWin(Side side);
    void bringIn(const Die& die, Node corner, Side side);

    GameState m_state;
    GameView* m_view;
    Dialogs* m_dialogs;
    RandomSource m_random;
    // The record of the last move, read only while m_moved.
    MoveRecord m_lastMove;
    bool m_moved = false;
    // The record of the move whose follow-ups run now; none outside MakeMove.
    MoveRecord* m_recording = nullptr;
    std::vector<Side> m_winners;
    std::uint64_t m_changes = 0;
};

} // namespace tarvok
