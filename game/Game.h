#pragma once

#include "game/Dialogs.h"
#include "game/Die.h"
#include "game/GameView.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvok {

// Side values, as stored on the board.
constexpr std::int16_t White = 1;
constexpr std::int16_t Black = 0;
constexpr std::int16_t Empty = -1;

constexpr int BoardSize = 7;    // columns and rows are 1..BoardSize
constexpr int SlotsPerSide = 7; // dice list slots are 1..SlotsPerSide

// The five faces as directions, in the order in which they are always taken.
constexpr std::array<Face, 5> Directions{Face::North, Face::South, Face::East, Face::West,
                                         Face::Top};

// One cell per node, 1-based. Holds White, Black or Empty; every node reads
// Empty from construction on, so a request before the first game finds no die.
// A column or row outside 1-7 is a programmer's error (asserted); in a build
// without asserts it reads Empty and a write to it is lost, so the board stays
// as it was.
class BoardTable {
public:
    BoardTable() { clear(); }

    static constexpr bool isNode(int column, int row) {
        return column >= 1 && column <= BoardSize && row >= 1 && row <= BoardSize;
    }
    std::int16_t& operator()(int column, int row) {
        assert(isNode(column, row));
        if (!isNode(column, row)) {
            m_offBoard = Empty;
            return m_offBoard;
        }
        return m_cells[index(column, row)];
    }
    std::int16_t operator()(int column, int row) const {
        assert(isNode(column, row));
        return isNode(column, row) ? m_cells[index(column, row)] : Empty;
    }
    std::int16_t& operator[](Node n) { return (*this)(n.column, n.row); }
    std::int16_t operator[](Node n) const { return (*this)(n.column, n.row); }
    void clear() { m_cells.fill(Empty); }
    friend bool operator==(const BoardTable& a, const BoardTable& b) {
        return a.m_cells == b.m_cells;
    }

private:
    static constexpr int index(int column, int row) { return (row - 1) * BoardSize + column - 1; }
    std::array<std::int16_t, BoardSize * BoardSize> m_cells;
    std::int16_t m_offBoard = Empty; // where writes to no node go
};

// Seven slots, 1-based. A side's dice stand in slots 1..count; the slots
// behind them are free (every field 0). A slot outside 1-7 is a programmer's
// error (asserted); without asserts it reads as a free slot and a write to it
// is lost.
class DiceList {
public:
    static constexpr bool isSlot(int slot) { return slot >= 1 && slot <= SlotsPerSide; }
    Die& operator[](int slot) {
        assert(isSlot(slot));
        if (!isSlot(slot)) {
            m_noSlot = Die{};
            return m_noSlot;
        }
        return m_slots[slot - 1];
    }
    const Die& operator[](int slot) const {
        assert(isSlot(slot));
        static constexpr Die free{};
        return isSlot(slot) ? m_slots[slot - 1] : free;
    }
    void clear() { m_slots.fill(Die{}); }
    friend bool operator==(const DiceList& a, const DiceList& b) { return a.m_slots == b.m_slots; }

private:
    std::array<Die, SlotsPerSide> m_slots{};
    Die m_noSlot; // where writes to no slot go
};

// Thirty text slots, 1-based, filled from slot 1 without gaps. An entry reads
// like "G1:N": row letter, column digit, colon, direction letter. Entries live
// in fixed buffers, since the exchange pass lists moves after every move.
class MoveList {
public:
    static constexpr int Slots = 30;
    static constexpr std::size_t EntryLength = 4;

    static constexpr bool isSlot(int slot) { return slot >= 1 && slot <= Slots; }

    // The empty text for an empty slot. Like the other tables, a slot
    // outside 1..Slots is asserted, and without asserts reads empty and
    // takes no entry.
    std::string_view operator[](int slot) const {
        assert(isSlot(slot));
        if (!isSlot(slot)) {
            return {};
        }
        const auto& entry = m_entries[slot - 1];
        return {entry.data(), entry[0] == '\0' ? 0 : EntryLength};
    }
    void set(int slot, std::string_view entry) {
        assert(isSlot(slot) && entry.size() == EntryLength);
        if (isSlot(slot) && entry.size() == EntryLength) {
            entry.copy(m_entries[slot - 1].data(), EntryLength);
        }
    }

private:
    std::array<std::array<char, EntryLength>, Slots> m_entries{};
};

// The words a corner is named by where a new die may come in ("oben
// links" for A1); empty for a node that is no corner.
std::string_view cornerWords(Node node);

// What playing a face of the die on a node does, in the order in which the
// rules check it.
enum class PlayResult {
    NoNode,      // a face beyond the board's edge: ignored
    NoDie,       // "An der gewählten Stelle ist kein Würfel."
    NotToMove,   // "Der gewählte Würfel ist nicht am Zug."
    TargetTaken, // "Das Zielfeld ist bereits besetzt."
    Moves,       // lands on target
};
struct FacePlay {
    PlayResult result = PlayResult::NoNode;
    std::int16_t side = Empty; // the die's side, once there is a die
    int slot = 0;              // and its slot in that side's list
    Node target;               // where it lands or would land, once its side is to move
};

// The whole state of one game: a plain value, cheap to copy for a "what if".
struct GameState {
    BoardTable Board;
    DiceList WhiteDice;
    DiceList BlackDice;
    std::int16_t WhiteCount = 0;
    std::int16_t BlackCount = 0;
    std::int16_t SideToMove = 0; // White or Black

    DiceList& dice(std::int16_t side) { return side == White ? WhiteDice : BlackDice; }
    const DiceList& dice(std::int16_t side) const { return side == White ? WhiteDice : BlackDice; }
    std::int16_t& count(std::int16_t side) { return side == White ? WhiteCount : BlackCount; }
    std::int16_t count(std::int16_t side) const { return side == White ? WhiteCount : BlackCount; }

    // Checks every invariant: compact lists, board agrees with the lists,
    // faces form a real die. On failure, says why in *why when given. Knows
    // the die from its geometry, not from TurnDie, so a wrong turn fails it.
    bool isConsistent(std::string* why = nullptr) const;

    // The slot of side's die on node, or 0 when side has no die there.
    int slotAt(std::int16_t side, Node node) const;

    // Calls f(side, die) for every die, slot by slot, the white die of a
    // slot before the black one: the order in which the dice are drawn.
    template <typename F> void forEachDie(F&& f) const {
        for (int slot = 1; slot <= SlotsPerSide; ++slot) {
            for (std::int16_t side : {White, Black}) {
                if (!dice(side)[slot].isFree()) {
                    f(side, dice(side)[slot]);
                }
            }
        }
    }

    // The move rules of one die. They read the board at most, and none
    // asks whose turn it is.
    static Node MoveTarget(const Die& die, Face face);
    bool TestMove(const Die& die, Face face) const;
    static void TurnDie(Die& die, Face face);
    MoveList ListMoves(const Die& die) const;

    // What MakeMove does with this face of the die on node. The one place
    // that decides it: the move, the pointer and a screen reader all ask.
    FacePlay whatFaceDoes(Node node, Face face) const;

    friend bool operator==(const GameState&, const GameState&) = default;
};

// What one carried-out move did, written by the rules as they do it. Whoever
// says or shows what happened reads this rather than comparing positions.
struct MoveRecord {
    std::int16_t side = Empty; // the side that moved
    Node from;
    Face face = Face::Top;
    Die moved; // as it now stands: its node is where it went, its faces turned
    // The answer to the question where a new die may come in, when one was
    // asked, and the die that came in, at its corner.
    std::optional<Answer> answer;
    std::optional<Die> newDie;
    // The dice that changed sides, in the order of their messages, as the
    // side now to move received them.
    std::vector<Die> exchanged;
    // The sides whose win was announced, in the order of the messages.
    std::vector<std::int16_t> winners;
    // The side to move after the move.
    std::int16_t sideToMove = Empty;

    Node to() const { return moved.Pos; }
    friend bool operator==(const MoveRecord&, const MoveRecord&) = default;
};

// Returns r with 0 <= r < 1.
using RandomSource = std::function<double()>;

// The rules. Refusals are messages through Dialogs and leave the state as it
// was; nothing here throws.
class Game : public GameState {
public:
    Game(GameView& view, Dialogs& dialogs, RandomSource random);
    // A copy would redraw the same window and ask through the same dialogs;
    // copy the GameState for a "what if".
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void ThrowDice();
    // Does nothing for a node outside the board or a side that holds seven.
    void AddDie(const Die& die, std::int16_t column, std::int16_t row, std::int16_t side);

    // Without a face (a point beside every face) nothing happens.
    void MakeMove(std::int16_t column, std::int16_t row, std::optional<Face> face);
    void OfferNewDie(const Die& die, std::int16_t side);
    void ExchangePieces();
    // Does nothing for a slot outside 1..count of the side.
    void RemoveDie(std::int16_t side, std::int16_t slot);

    // What the last call of MakeMove did; null when it refused, when it
    // had no face, or when a new game has begun since.
    const MoveRecord* lastMove() const { return m_moved ? &m_lastMove : nullptr; }
    // Counts the changes of the game: each new game and each carried-out
    // move. What was read from the game while the count was different
    // belongs to another game, even if the positions are equal.
    std::uint64_t changeCount() const { return m_changes; }

private:
    // The follow-ups' own steps, which also write the record of the move.
    void announceWin(std::int16_t side);
    void bringIn(const Die& die, Node corner, std::int16_t side);
    Answer ask(std::string_view question, AskButtons buttons);

    GameView* m_view;
    Dialogs* m_dialogs;
    RandomSource m_random;
    // The record of the last move, read only while m_moved.
    MoveRecord m_lastMove;
    bool m_moved = false;
    // The record of the move whose follow-ups run now; none outside MakeMove.
    MoveRecord* m_recording = nullptr;
    std::uint64_t m_changes = 0;
};

} // namespace tarvok
