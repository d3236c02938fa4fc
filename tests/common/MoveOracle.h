#pragma once

// Where a move lands and how the die lies afterwards, worked out the way the
// rules tell the move rather than the way the engine computes it: the die
// walks node by node and, leaving the board, comes back in on the far side;
// it rolls as a solid, every face turning with it. The tests that play many
// moves judge them by this.

#include "game/Die.h"

#include <array>
#include <cstdint>
#include <optional>

namespace tarvok::test {

struct Heading {
    int across; // +1 one column to the right
    int down;   // +1 one row down
};

// One node's way in the direction of a face; none for a value that names no
// face.
inline std::optional<Heading> headingOf(Face face) {
    switch (face) {
    case Face::North:
        return Heading{0, -1};
    case Face::South:
        return Heading{0, 1};
    case Face::East:
        return Heading{1, 0};
    case Face::West:
        return Heading{-1, 0};
    case Face::Top:
        return Heading{-1, -1}; // toward the arrow, to the upper left
    }
    return std::nullopt;
}

// The node the die reaches: as many steps as the face pointing that way
// shows, the top face for the diagonal. A step off one edge enters at the
// opposite one, as if equal boards lay all around.
inline Node walkedTarget(const Die& d, Face face) {
    const std::optional<Heading> heading = headingOf(face);
    if (!heading) {
        return d.Pos;
    }
    auto walk = [](int x, int by) {
        x += by;
        return x < 1 ? 7 : x > 7 ? 1 : x;
    };
    int column = d.Pos.column;
    int row = d.Pos.row;
    for (int n = d.Faces[face]; n > 0; --n) {
        column = walk(column, heading->across);
        row = walk(row, heading->down);
    }
    return {static_cast<std::int16_t>(column), static_cast<std::int16_t>(row)};
}

// The faces after the move, found by turning the die in space. Each face
// value points along an axis: x east, y north, z up.
inline FaceValues rolledFaces(const Die& d, Face face) {
    struct Vector {
        int x, y, z;
        bool operator==(const Vector&) const = default;
    };
    // Tipping over the edge ahead turns up into the direction of the move;
    // the diagonal move spins the die clockwise as seen from above.
    auto turned = [face](Vector v) -> Vector {
        switch (face) {
        case Face::North:
            return {v.x, v.z, -v.y};
        case Face::South:
            return {v.x, -v.z, v.y};
        case Face::East:
            return {v.z, v.y, -v.x};
        case Face::West:
            return {-v.z, v.y, v.x};
        case Face::Top:
            return {v.y, -v.x, v.z};
        }
        return v;
    };
    // Where each face points before the move: the five stored, then the bottom.
    constexpr std::array<Vector, 6> outward{{
        {0, 0, 1},  // top
        {0, 1, 0},  // north
        {1, 0, 0},  // east
        {0, -1, 0}, // south
        {-1, 0, 0}, // west
        {0, 0, -1}, // bottom
    }};
    const auto& f = d.Faces;
    const std::array<std::int16_t, 6> values{
        f[0], f[1], f[2], f[3], f[4], static_cast<std::int16_t>(7 - f[Face::Top])};
    FaceValues after{};
    for (std::size_t from = 0; from < outward.size(); ++from) {
        for (std::size_t to = 0; to < after.size(); ++to) {
            if (outward[to] == turned(outward[from])) {
                after[to] = values[from];
            }
        }
    }
    return after;
}

} // namespace tarvok::test
