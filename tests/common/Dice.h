#pragma once

#include "game/GameState.h"

#include <optional>

namespace tarvok::test {

// The die on a node, from whichever list holds it: looked up in the lists,
// not on the board, so that a board that disagrees with them shows.
inline std::optional<Die> dieOn(const GameState& s, Node n) {
    for (Side side : BothSides) {
        for (int slot = 1; slot <= SlotsPerSide; ++slot) {
            if (!s.dice(side)[slot].isFree() && s.dice(side)[slot].Pos == n) {
                return s.dice(side)[slot];
            }
        }
    }
    return std::nullopt;
}

// A face that is none of the five, as a corrupted value would be.
constexpr Face OutsideTheFive = static_cast<Face>(5);

} // namespace tarvok::test
