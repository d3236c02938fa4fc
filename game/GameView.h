#pragma once

#include <cstdint>

namespace tarvok {

// What the rules need of the window, and nothing more.
class GameView {
public:
    virtual ~GameView() = default;
    // Draws every die of the current state anew.
    virtual void RedrawBoard() = 0;
    // The turn indicator: shows that side (White or Black) is to move.
    virtual void ShowSideToMove(std::int16_t side) = 0;
};

} // namespace tarvok
