#pragma once

#include "game/Die.h"

#include <cstdint>
#include <string_view>

namespace tarvok::test {

// ((x - 1) mod 7) + 1 for any x.
inline std::int16_t wrapped(int x) {
    return static_cast<std::int16_t>(((x - 1) % 7 + 7) % 7 + 1);
}

// Where a move must land, worked out here rather than asked of the engine.
// letter is one of "N", "S", "E", "W", "T".
inline Node expectedTarget(const Die& d, std::string_view letter) {
    const auto& f = d.Faces;
    const auto [column, row] = d.Pos;
    switch (letter[0]) {
    case 'N':
        return {column, wrapped(row - f[Face::North])};
    case 'S':
        return {column, wrapped(row + f[Face::South])};
    case 'E':
        return {wrapped(column + f[Face::East]), row};
    case 'W':
        return {wrapped(column - f[Face::West]), row};
    default:
        return {wrapped(column - f[Face::Top]), wrapped(row - f[Face::Top])};
    }
}

} // namespace tarvok::test
