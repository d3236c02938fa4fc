#pragma once

#include "game/Game.h"

#include <optional>
#include <vector>

namespace tarvok {

// A face of a die, as the keyboard and a screen reader reach it.
struct FocusedFace {
    Node node;
    Face face = Face::North;
    friend bool operator==(const FocusedFace&, const FocusedFace&) = default;
};

// Where the keyboard is on the board: which face of which die. The dice
// are taken in the order they are drawn (the accessible tree's), the faces
// in the order N, S, E, W, T; both wrap around.
class BoardFocus {
public:
    std::optional<FocusedFace> face() const { return m_face; }

    // The first face of the first die of the side to move; of the first die
    // when that side has none; nothing on an empty board.
    void enter(const GameState& position);
    // After the position changed: onto the die that moved when one did,
    // else the same face while a die still stands there, else as on entering.
    void follow(const GameState& position, std::optional<Node> movedTo);

    // step: +1 the next die or face, -1 the previous one.
    void nextDie(const GameState& position, int step);
    void nextFace(int step);
    void firstDie(const GameState& position);
    void lastDie(const GameState& position);

private:
    void onDie(Node node);

    std::optional<FocusedFace> m_face;
};

} // namespace tarvok
