/*
 * Moves the keyboard's mark over the dice and faces of a position the caller passes in on every
 * call; only the mark and each side's last node are kept here. Moves onto a die end in onDie,
 * which updates both together. After a game change, follow must run with the new position, or the
 * mark may name a node whose die has gone.
 */
#include "ui/BoardFocus.h"

#include <algorithm>

namespace tarvok {

namespace {

int wrap(int index, int count) {
    // In C++ the remainder of a negative number is negative or zero: for -1 of 5, -1 + 5 gives 4,
    // the last index. count must not be 0.
    return ((index % count) + count) % count;
}

std::vector<Node> diceInOrder(const GameState& position) {
    std::vector<Node> nodes;
    forEachDieInReadingOrder(position,
                             [&nodes](std::int16_t, const Die& die) { nodes.push_back(die.Pos); });
    return nodes;
}

std::int16_t sideOn(const GameState& position, Node node) {
    return BoardTable::isNode(node.column, node.row) ? position.Board[node] : Empty;
}

} // namespace

void BoardFocus::onDie(const GameState& position, Node node) {
    m_face = FocusedFace{node, m_face ? m_face->face : FacesOnScreen.front()};
    const std::int16_t side = sideOn(position, node);
    // An empty node has no side to index m_lastOn with.
    if (side != Empty) {
        m_lastOn[side] = node;
    }
}

void BoardFocus::enter(const GameState& position) {
    m_entered = true;
    follow(position, nullptr);
}

void BoardFocus::follow(const GameState& position, const MoveRecord* move) {
    // Done for the side that moved, before the lookup below, which may be for the other side.
    if (move && m_lastOn[move->side] == move->from) {
        m_lastOn[move->side] = move->to();
    }
    const std::int16_t side = position.SideToMove;
    const std::optional<Node> last = m_lastOn[side];
    if (last && sideOn(position, *last) == side) {
        onDie(position, *last);
        return;
    }
    std::optional<Node> first;
    std::optional<Node> firstOfSide;
    forEachDieInReadingOrder(position, [&](std::int16_t dieSide, const Die& die) {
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
        // The kind of face goes too; the next die starts at North.
        m_face.reset();
    }
}

void BoardFocus::nextDie(const GameState& position, int step) {
    const std::vector<Node> nodes = diceInOrder(position);
    if (nodes.empty()) {
        m_face.reset();
        return;
    }
    const auto at = m_face ? std::find(nodes.begin(), nodes.end(), m_face->node) : nodes.end();
    // With no die to start from, +1 gives -1 + 1 = 0, the first, and -1 gives 0 - 1, wrapped to
    // the last.
    const int index = at == nodes.end() ? (step > 0 ? -1 : 0) : int(at - nodes.begin());
    onDie(position, nodes[wrap(index + step, int(nodes.size()))]);
}

void BoardFocus::nextFace(int step) {
    if (!m_face) {
        return;
    }
    const auto at = std::find(FacesOnScreen.begin(), FacesOnScreen.end(), m_face->face);
    const int index = int(at - FacesOnScreen.begin());
    m_face->face = FacesOnScreen[wrap(index + step, int(FacesOnScreen.size()))];
}

void BoardFocus::firstDie(const GameState& position) {
    const std::vector<Node> nodes = diceInOrder(position);
    if (!nodes.empty()) {
        onDie(position, nodes.front());
    }
}

void BoardFocus::lastDie(const GameState& position) {
    const std::vector<Node> nodes = diceInOrder(position);
    if (!nodes.empty()) {
        onDie(position, nodes.back());
    }
}

} // namespace tarvok
