#pragma once

#include "game/Die.h"

#include <cstdint>

namespace tarvok::test {

// ((x - 1) mod 7) + 1 for any x.
inline std::int16_t wrapped(int x) {
    return static_cast<std::int16_t>(((x - 1) % 7 + 7) % 7 + 1);
}

// Where a move must land, worked out here rather than asked of the engine.
inline Node expectedTarget(const Die& d, Face face) {
    const auto& f = d.Faces;
    const auto [column, row] = d.Pos;
    switch (face) {
    case Face::North:
        return {column, wrapped(row - f[Face::North])};
    case Face::South:
        return {column, wrapped(row + f[Face::South])};
    case Face::East:
        return {wrapped(column + f[Face::East]), row};
    case Face::West:
        return {wrapped(column - f[Face::West]), row};
    case Face::Top:
        break;
    }
    return {wrapped(column - f[Face::Top]), wrapped(row - f[Face::Top])};
}

} // namespace tarvok::test
