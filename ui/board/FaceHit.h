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
    friend bool operator==(const FaceHit&, const FaceHit&) = default;
};

// Which face of which node's cross holds the client-area point (x, y), for
// faces of 11 x penWidth pixels (penWidth 1 or 2): the hit-test behind
// Form1::FaceAtPoint. A face holds the points within half a face of its
// middle: at pen width 2 its whole square, edges included, the edge it
// shares with the top face going to the top face; at pen width 1 the middle
// falls between pixels, and the square's right and bottom edges fall
// outside. x and y lie within the range of a 16-bit node times the pitches.
FaceHit faceHitAt(int x, int y, int penWidth);

} // namespace tarvok
