#pragma once

#include "game/Die.h"

#include <optional>

namespace tarvok {

// A node and the face of its die that a point lies on. The pattern repeats
// beyond the board, so column and row may lie outside 1..7; with no face
// they mean nothing.
struct FaceHit {
    int column = 0;
    int row = 0;
    std::optional<Face> face;
};

// Which face of which node's cross holds the client-area point (x, y), for
// faces of 11 x penWidth pixels. Every face's square counts with its edges;
// an edge shared with the top face belongs to the top face.
FaceHit FaceAtPoint(int x, int y, int penWidth);

} // namespace tarvok
