#pragma once

#include "game/GameState.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace tarvok {

// Calls f(side, die) for every die as the eye reads the board: row by row
// from the top, left to right within a row. The order in which the
// keyboard goes from die to die and the accessible tree lists them; the
// slots the dice are stored and drawn in are an order nobody sees.
template <typename F> void forEachDieInReadingOrder(const GameState& position, F&& f) {
    for (std::int16_t row = 1; row <= BoardSize; ++row) {
        for (std::int16_t column = 1; column <= BoardSize; ++column) {
            const Node node{column, row};
            if (const std::optional<Side> side = position.Board.sideAt(node)) {
                if (const int slot = position.slotAt(*side, node)) {
                    f(*side, position.dice(*side)[slot]);
                }
            }
        }
    }
}

// A face of a die, as the keyboard and a screen reader reach it.
struct FocusedFace {
    Node node;
    Face face = ScreenRound.front();
    friend bool operator==(const FocusedFace&, const FocusedFace&) = default;
};

// Where the keyboard is on the board: which face of which die. The dice
// are taken in reading order, the faces round the cross as it stands on
// the screen; both wrap around. Remembers, for each side, the die of that
// side it was last on.
class BoardFocus {
public:
    std::optional<FocusedFace> face() const { return m_face; }
    // Whether the keyboard has been on the board: from then on it follows
    // the game.
    bool hasEntered() const { return m_entered; }

    // Onto a die of the side to move: the one the keyboard was last on, if
    // it still stands and is still that side's, else that side's first die
    // in reading order; the first die of all when that side has none;
    // nothing on an empty board. The kind of face is kept.
    void enter(const GameState& position);
    // After the game changed, by move when one was made: as on entering,
    // with the moved die followed to its new node.
    void follow(const GameState& position, const MoveRecord* move);

    // step: +1 the next die or face, -1 the previous one.
    void nextDie(const GameState& position, int step);
    void nextFace(int step);
    void firstDie(const GameState& position);
    void lastDie(const GameState& position);

private:
    void onDie(const GameState& position, Node node);
    std::optional<Node>& lastOn(Side side) { return m_lastOn[side == Side::White ? 1 : 0]; }

    std::optional<FocusedFace> m_face;
    bool m_entered = false;
    // For each side, the node of its die the keyboard was last on.
    std::array<std::optional<Node>, 2> m_lastOn;
};

namespace detail {

inline int wrap(int index, int count) {
    return ((index % count) + count) % count;
}

inline std::vector<Node> diceInOrder(const GameState& position) {
    std::vector<Node> nodes;
    forEachDieInReadingOrder(position,
                             [&nodes](Side, const Die& die) { nodes.push_back(die.Pos); });
    return nodes;
}

} // namespace detail

inline void BoardFocus::onDie(const GameState& position, Node node) {
    m_face = FocusedFace{node, m_face ? m_face->face : ScreenRound.front()};
    if (const std::optional<Side> side = position.Board.sideAt(node)) {
        lastOn(*side) = node;
    }
}

inline void BoardFocus::enter(const GameState& position) {
    m_entered = true;
    follow(position, nullptr);
}

inline void BoardFocus::follow(const GameState& position, const MoveRecord* move) {
    if (move && lastOn(move->side) == move->from) {
        lastOn(move->side) = move->to();
    }
    const Side side = position.SideToMove;
    const std::optional<Node> last = lastOn(side);
    if (last && position.Board.sideAt(*last) == side) {
        onDie(position, *last);
        return;
    }
    std::optional<Node> first;
    std::optional<Node> firstOfSide;
    forEachDieInReadingOrder(position, [&](Side dieSide, const Die& die) {
        if (!first) {
            first = die.Pos;
        }
        if (!firstOfSide && dieSide == side) {
            firstOfSide = die.Pos;
        }
    });
    if (const std::optional<Node> node = firstOfSide ? firstOfSide : first) {
        onDie(position, *node);
    } else {
        m_face.reset();
    }
}

inline void BoardFocus::nextDie(const GameState& position, int step) {
    const std::vector<Node> nodes = detail::diceInOrder(position);
    if (nodes.empty()) {
        m_face.reset();
        return;
    }
    const auto at = m_face ? std::find(nodes.begin(), nodes.end(), m_face->node) : nodes.end();
    const int index = at == nodes.end() ? (step > 0 ? -1 : 0) : int(at - nodes.begin());
    onDie(position, nodes[detail::wrap(index + step, int(nodes.size()))]);
}

inline void BoardFocus::nextFace(int step) {
    if (!m_face) {
        return;
    }
    const auto at = std::find(ScreenRound.begin(), ScreenRound.end(), m_face->face);
    const int index = int(at - ScreenRound.begin());
    m_face->face = ScreenRound[detail::wrap(index + step, int(ScreenRound.size()))];
}

inline void BoardFocus::firstDie(const GameState& position) {
    const std::vector<Node> nodes = detail::diceInOrder(position);
    if (!nodes.empty()) {
        onDie(position, nodes.front());
    }
}

inline void BoardFocus::lastDie(const GameState& position) {
    const std::vector<Node> nodes = detail::diceInOrder(position);
    if (!nodes.empty()) {
        onDie(position, nodes.back());
    }
}

} // namespace tarvok
