#include "ui/FaceAtPoint.h"

#include "ui/BoardGeometry.h"

namespace tarvok {

namespace {

// Rounds toward minus infinity, so points left of or above A1 get column or
// row 0 and below, and the remainder is never negative.
int floorDiv(int a, int b) {
    const int q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

} // namespace

FaceHit FaceAtPoint(int x, int y, int penWidth) {
    using namespace geometry;

    // The bounds are half and one and a half face sizes, 5.5 and 16.5 when the
    // face is 11 pixels: every distance is compared doubled so that no
    // rounding creeps in.
    const int size = FaceUnits * penWidth;
    const int inner = size;     // twice the inner bound
    const int outer = 3 * size; // twice the outer bound

    const int u = x - FaceCentreX;
    const int v = y - FaceCentreY;
    FaceHit hit;
    hit.column = floorDiv(u, ColumnPitch) + 1;
    hit.row = floorDiv(v, RowPitch) + 1;
    const int dx = u - ColumnPitch * (hit.column - 1); // 0 <= dx < ColumnPitch
    const int dy = v - RowPitch * (hit.row - 1);       // 0 <= dy < RowPitch

    const int toNextColumn = 2 * (ColumnPitch - dx);
    if (inner < toNextColumn && toNextColumn <= outer) {
        hit.face = Face::West;
        ++hit.column;
    } else if (toNextColumn <= inner) {
        hit.face = Face::Top;
        ++hit.column;
    } else if (2 * dx <= inner) {
        hit.face = Face::Top;
    } else if (2 * dx <= outer) {
        hit.face = Face::East;
    }

    const int toNextRow = 2 * (RowPitch - dy);
    if (hit.face == Face::Top && inner < toNextRow && toNextRow <= outer) {
        hit.face = Face::North;
        ++hit.row;
    } else if (hit.face && toNextRow <= inner) {
        ++hit.row;
    } else if (hit.face && 2 * dy <= inner) {
        // on the face found across
    } else if (hit.face == Face::Top && 2 * dy <= outer) {
        hit.face = Face::South;
    } else {
        hit.face.reset();
    }
    return hit;
}

} // namespace tarvok
