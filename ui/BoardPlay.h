#pragma once

#include "game/Game.h"

namespace tarvok {

// What the board's accessibility and keyboard need of whoever owns the
// game: the position to show, and a way to play a face of it.
class BoardPlay {
public:
    virtual ~BoardPlay() = default;
    virtual const GameState& position() const = 0;
    // Plays the face of the die on node as a double-click on it does.
    virtual void playFace(Node node, Face face) = 0;
};

} // namespace tarvok
