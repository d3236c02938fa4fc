#pragma once

#include "game/Die.h"

#include <optional>

namespace tarvok {

// A node and the face of its die that a point lies on. The pattern repeats
// beyond the board, so the node may lie outside 1..7; with no face it means
// nothing.
struct FaceHit {
    Node node;
    std::optional<Face> face;
};

// Which face of which node's cross holds the client-area point (x, y), for
// faces of 11 x penWidth pixels (penWidth 1 or 2). Every face's square counts
// with its edges; an edge shared with the top face belongs to the top face.
// x and y lie within the range of a 16-bit node times the pitches.
FaceHit FaceAtPoint(int x, int y, int penWidth);

} // namespace tarvok
