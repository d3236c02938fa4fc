#pragma once

#include "game/Game.h"
#include "ui/FaceAtPoint.h"

#include <cstdint>
#include <span>

namespace tarvok {

// What the board's accessibility and keyboard need of whoever owns the
// game: the position to show, the face under a point, a way to play a face
// of it, and who has won.
class BoardPlay {
public:
    virtual ~BoardPlay() = default;
    virtual const GameState& position() const = 0;
    // Rises with every change of the game; what was read from the position
    // at another count belongs to another game.
    virtual std::uint64_t changeCount() const = 0;
    // The face under a point of the board, as a double-click finds it.
    virtual FaceHit FaceAtPoint(int x, int y) const = 0;
    // Plays the face of the die on node as a double-click on it does.
    virtual void playFace(Node node, Face face) = 0;
    // The sides announced as winners since the game began, in the order of
    // their first announcement: a win stays won while play goes on.
    virtual std::span<const std::int16_t> winners() const = 0;
};

} // namespace tarvok
