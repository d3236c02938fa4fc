#pragma once

#include "game/GameState.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarvok {

// A position as text, for fixtures, benchmarks and failure messages: seven
// lines, one per row from the top (A to G), each of seven tokens separated by
// blanks, one per column from the left. A token is "....." for an empty node,
// or "W" or "B" followed by the top, north, east and south faces ("W1453" is
// white's starting die with starting number 3; west is 7 - east). Dice enter
// their side's list in reading order. SideToMove is white.
std::optional<GameState> parsePosition(std::string_view text);

std::string formatPosition(const GameState& state);

} // namespace tarvok
