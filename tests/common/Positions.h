#pragma once

#include "game/Die.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace tarvok::test {

// Positions as text for parsePosition, and nodes by name.

// Seven rows joined into the text that parsePosition reads.
inline std::string rows(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) {
        if (!text.empty()) {
            text += '\n';
        }
        text += line;
    }
    return text;
}

using Placement = std::pair<std::string_view, std::string_view>; // node name, token

// A position from its dice alone; every other node is empty.
inline std::string position(std::initializer_list<Placement> dice) {
    std::string text;
    for (char row = 'A'; row <= 'G'; ++row) {
        for (char column = '1'; column <= '7'; ++column) {
            const std::string name{row, column};
            std::string_view token = ".....";
            for (const auto& [node, t] : dice) {
                if (node == name) {
                    token = t;
                }
            }
            text += token;
            text += column == '7' ? (row == 'G' ? "" : "\n") : " ";
        }
    }
    return text;
}

// White's dice on G1 and D4 (faces 1, 4, 5, 3, 2) can each move only by
// their top face, to F7 and C3: black stands on their other targets.
inline std::string eachWhiteDieHasOneMove() {
    return position({{"G1", "W1453"},
                     {"D4", "W1453"},
                     {"C1", "B1453"},
                     {"G6", "B1453"},
                     {"G4", "B1453"},
                     {"D2", "B1453"}});
}

// Node names as in the rules: row letter, then column digit ("G1").
inline Node at(std::string_view name) {
    return Node{static_cast<std::int16_t>(name[1] - '0'),
                static_cast<std::int16_t>(name[0] - 'A' + 1)};
}

} // namespace tarvok::test
