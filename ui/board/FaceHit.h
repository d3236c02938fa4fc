#pragma once

#include "board/Grid.h"
#include "game/Die.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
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
namespace detail {

// The 1-based number of the node nearest to offset, counted from node 1
// on a line of nodes `pitch` apart. Rounds halves up and, left of or above
// node 1, goes on to 0 and below.
inline std::int16_t nearestNode(int offset, int pitch) {
    const int a = offset + pitch / 2;
    const int q = a / pitch;
    const int floored = (a % pitch != 0 && a < 0) ? q - 1 : q;
    return static_cast<std::int16_t>(floored + 1);
}

} // namespace detail

inline FaceHit faceHitAt(int x, int y, int penWidth) {
    using namespace grid;
    // A cross reaches one and a half spans from its centre, less than half a
    // pitch: only the nearest node's cross can hold the point.
    assert(penWidth >= 1 && 3 * faceSpan(penWidth) < std::min(ColumnPitch, RowPitch));

    FaceHit hit;
    hit.node = {detail::nearestNode(x - FaceCentreX, ColumnPitch),
                detail::nearestNode(y - FaceCentreY, RowPitch)};
    for (const Face face : StorageOrder) {
        if (faceSquare(hit.node, face, penWidth).holds(x, y)) {
            hit.face = face;
            break;
        }
    }
    return hit;
}

} // namespace tarvok
