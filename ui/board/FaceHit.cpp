#include "board/FaceHit.h"

#include "board/Grid.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

namespace tarvok {

namespace {

// The 1-based number of the node nearest to offset, counted from node 1
// on a line of nodes `pitch` apart. Rounds halves up and, left of or above
// node 1, goes on to 0 and below.
std::int16_t nearestNode(int offset, int pitch) {
    const int a = offset + pitch / 2;
    const int q = a / pitch;
    const int floored = (a % pitch != 0 && a < 0) ? q - 1 : q;
    return static_cast<std::int16_t>(floored + 1);
}

} // namespace

FaceHit faceHitAt(int x, int y, int penWidth) {
    using namespace grid;
    // A cross reaches one and a half spans from its centre, less than half a
    // pitch: only the nearest node's cross can hold the point.
    assert(penWidth >= 1 && 3 * faceSpan(penWidth) < std::min(ColumnPitch, RowPitch));

    FaceHit hit;
    hit.node = {nearestNode(x - FaceCentreX, ColumnPitch), nearestNode(y - FaceCentreY, RowPitch)};
    for (const Face face : StorageOrder) {
        if (faceSquare(hit.node, face, penWidth).holds(x, y)) {
            hit.face = face;
            break;
        }
    }
    return hit;
}

} // namespace tarvok
