#pragma once

#include "game/Die.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvok {

// A side, with the values the board stores for it.
enum class Side : std::int16_t { Black = 0, White = 1 };

constexpr Side opponent(Side side) {
    return side == Side::White ? Side::Black : Side::White;
}

// White first: the order in which the rules announce winners and the dice
// of a slot are drawn.
constexpr std::array<Side, 2> BothSides{Side::White, Side::Black};

// A node of the board holds its die's side value, or Empty.
constexpr std::int16_t Empty = -1;
constexpr std::int16_t cellOf(Side side) {
    return static_cast<std::int16_t>(side);
}

constexpr int BoardSize = 7;    // columns and rows are 1..BoardSize
constexpr int SlotsPerSide = 7; // dice list slots are 1..SlotsPerSide

// One cell per node, 1-based. Holds a side's value or Empty; every node
// reads Empty from construction on, so a request before the first game
// finds no die. A column or row outside 1-7 is a programmer's error
// (asserted); in a build without asserts it reads Empty and a write to it is
// lost, so the board stays as it was.
class BoardTable {
public:
    BoardTable() { clear(); }

    static constexpr bool isNode(int column, int row) {
        return column >= 1 && column <= BoardSize && row >= 1 && row <= BoardSize;
    }
    static constexpr bool isNode(Node n) { return isNode(n.column, n.row); }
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
    // The side whose die stands on the node; none on an empty node and off
    // the board.
    std::optional<Side> sideAt(Node n) const {
        const std::int16_t cell = isNode(n) ? (*this)[n] : Empty;
        if (cell == cellOf(Side::White) || cell == cellOf(Side::Black)) {
            return static_cast<Side>(cell);
        }
        return std::nullopt;
    }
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
    std::optional<Side> side; // the die's side, once there is a die
    int slot = 0;             // and its slot in that side's list
    // Once its side is to move: the die as it would lie after the move, on
    // its target with its faces turned.
    Die landed;

    Node target() const { return landed.Pos; }
};

// The whole state of one game: a plain value, cheap to copy for a "what if".
struct GameState {
    BoardTable Board;
    DiceList WhiteDice;
    DiceList BlackDice;
    std::int16_t WhiteCount = 0;
    std::int16_t BlackCount = 0;
    Side SideToMove = Side::Black;

    DiceList& dice(Side side) { return side == Side::White ? WhiteDice : BlackDice; }
    const DiceList& dice(Side side) const { return side == Side::White ? WhiteDice : BlackDice; }
    std::int16_t& count(Side side) { return side == Side::White ? WhiteCount : BlackCount; }
    std::int16_t count(Side side) const { return side == Side::White ? WhiteCount : BlackCount; }

    // Checks every invariant: compact lists, board agrees with the lists,
    // faces form a real die. On failure, says why in *why when given. Knows
    // the die from its geometry, not from TurnDie, so a wrong turn fails it.
    bool isConsistent(std::string* why = nullptr) const;

    // The slot of side's die on node, or 0 when side has no die there.
    int slotAt(Side side, Node node) const;

    // Calls f(side, die) for every die, slot by slot, the white die of a
    // slot before the black one: the order in which the dice are drawn.
    template <typename F> void forEachDie(F&& f) const {
        for (int slot = 1; slot <= SlotsPerSide; ++slot) {
            for (Side side : BothSides) {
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
    // The die after a move that way: on its target, turned.
    static Die landingOf(const Die& die, Face face);

    // Whether the die has a move, by the list of its moves: a die that has
    // none changes sides after its side has moved.
    bool canMove(const Die& die) const;
    // Whether any die of the side has a move.
    bool canMove(Side side) const;

    // What MakeMove does with this face of the die on node. The one place
    // that decides it: the move, the pointer and a screen reader all ask.
    FacePlay whatFaceDoes(Node node, Face face) const;

    friend bool operator==(const GameState&, const GameState&) = default;
};

// What one carried-out move did, written by the rules as they do it. Whoever
// says or shows what happened reads this rather than comparing positions.
struct MoveRecord {
    Side side = Side::White; // the side that moved
    Node from;
    Face face = Face::Top;
    Die moved; // as it now stands: its node is where it went, its faces turned
    // The die brought in at a corner, if one was.
    std::optional<Die> newDie;
    // The dice that changed sides, in the order of their messages, as the
    // side now to move received them.
    std::vector<Die> exchanged;
    // The sides whose win was announced, in the order of the messages.
    std::vector<Side> winners;
    // The side to move after the move.
    Side sideToMove = Side::White;

    Node to() const { return moved.Pos; }
    friend bool operator==(const MoveRecord&, const MoveRecord&) = default;
};

} // namespace tarvok
