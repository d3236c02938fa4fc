#include "ui/BoardFocus.h"

#include <algorithm>

namespace tarvok {

namespace {

int wrap(int index, int count) {
    return ((index % count) + count) % count;
}

// The nodes of the dice in the order they are drawn.
std::vector<Node> diceInOrder(const GameState& position) {
    std::vector<Node> nodes;
    position.forEachDie([&nodes](std::int16_t, const Die& die) { nodes.push_back(die.Pos); });
    return nodes;
}

} // namespace

void BoardFocus::onDie(Node node) {
    m_face = FocusedFace{node, m_face ? m_face->face : Directions.front()};
}

void BoardFocus::enter(const GameState& position) {
    m_face.reset();
    std::optional<Node> first;
    position.forEachDie([&](std::int16_t side, const Die& die) {
        if (!m_face && side == position.SideToMove) {
            m_face = FocusedFace{die.Pos, Directions.front()};
        }
        first = first ? first : die.Pos;
    });
    if (!m_face && first) {
        m_face = FocusedFace{*first, Directions.front()};
    }
}

void BoardFocus::follow(const GameState& position, std::optional<Node> movedTo) {
    if (movedTo && BoardTable::isNode(movedTo->column, movedTo->row) &&
        position.Board[*movedTo] != Empty) {
        onDie(*movedTo);
    } else if (!m_face || position.Board[m_face->node] == Empty) {
        enter(position);
    }
}

void BoardFocus::nextDie(const GameState& position, int step) {
    const std::vector<Node> nodes = diceInOrder(position);
    if (nodes.empty()) {
        m_face.reset();
        return;
    }
    const auto at = m_face ? std::find(nodes.begin(), nodes.end(), m_face->node) : nodes.end();
    const int index = at == nodes.end() ? (step > 0 ? -1 : 0) : int(at - nodes.begin());
    onDie(nodes[wrap(index + step, int(nodes.size()))]);
}

void BoardFocus::nextFace(int step) {
    if (!m_face) {
        return;
    }
    const auto at = std::find(Directions.begin(), Directions.end(), m_face->face);
    const int index = int(at - Directions.begin());
    m_face->face = Directions[wrap(index + step, int(Directions.size()))];
}

void BoardFocus::firstDie(const GameState& position) {
    const std::vector<Node> nodes = diceInOrder(position);
    if (!nodes.empty()) {
        onDie(nodes.front());
    }
}

void BoardFocus::lastDie(const GameState& position) {
    const std::vector<Node> nodes = diceInOrder(position);
    if (!nodes.empty()) {
        onDie(nodes.back());
    }
}

} // namespace tarvok
