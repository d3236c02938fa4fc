#pragma once

#include "game/GameState.h"

namespace tarvok {

// What the rules need of the window, and nothing more.
class GameView {
public:
    virtual ~GameView() = default;
    // Draws every die of the current state anew.
    virtual void RedrawBoard() = 0;
    // The turn indicator: shows that side is to move.
    virtual void ShowSideToMove(Side side) = 0;
};

} // namespace tarvok
