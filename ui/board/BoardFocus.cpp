/*
 * Keeps the keyboard's place on the board as a node and a face, and moves it by die, by face or
 * after a change in the game. Moves to a die end in onDie, which keeps the face and records the
 * node for the side standing there; follow reads that record to choose where to return. No
 * position is stored, so until follow runs after a change, the focus can name a node its die has
 * left.
 */
#include "board/BoardFocus.h"

#include <algorithm>

namespace tarvok {

namespace {

// A remainder takes the sign of the dividend, so -1 % 5 is -1; adding 5 gives 4, the last index.
// count must not be 0: nextDie returns before this on an empty board.
int wrap(int index, int count) {
    return ((index % count) + count) % count;
}

std::vector<Node> diceInOrder(const GameState& position) {
    std::vector<Node> nodes;
    forEachDieInReadingOrder(position,
                             [&nodes](Side, const Die& die) { nodes.push_back(die.Pos); });
    return nodes;
}

} // namespace

void BoardFocus::onDie(const GameState& position, Node node) {
    m_face = FocusedFace{node, m_face ? m_face->face : ScreenRound.front()};
    if (const std::optional<Side> side = position.Board.sideAt(node)) {
        lastOn(*side) = node;
    }
}

void BoardFocus::enter(const GameState& position) {
    m_entered = true;
    follow(position, nullptr);
}

void BoardFocus::follow(const GameState& position, const MoveRecord* move) {
    // Must precede the lookup below, or the mover's record would still name the node just left.
    if (move && lastOn(move->side) == move->from) {
        lastOn(move->side) = move->to();
    }
    const Side side = position.SideToMove;
    const std::optional<Node> last = lastOn(side);
    // The remembered node may since be empty or held by the other side, so its present owner is
    // checked.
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

void BoardFocus::nextDie(const GameState& position, int step) {
    const std::vector<Node> nodes = diceInOrder(position);
    if (nodes.empty()) {
        m_face.reset();
        return;
    }
    const auto at = m_face ? std::find(nodes.begin(), nodes.end(), m_face->node) : nodes.end();
    // With no die under the focus, a step of +1 goes from -1 to 0, the first die, and -1 goes from
    // 0 to -1, which wraps to the last.
    const int index = at == nodes.end() ? (step > 0 ? -1 : 0) : int(at - nodes.begin());
    onDie(position, nodes[wrap(index + step, int(nodes.size()))]);
}

void BoardFocus::nextFace(int step) {
    if (!m_face) {
        return;
    }
    const auto at = std::find(ScreenRound.begin(), ScreenRound.end(), m_face->face);
    const int index = int(at - ScreenRound.begin());
    m_face->face = ScreenRound[wrap(index + step, int(ScreenRound.size()))];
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
