#pragma once

#include <array>
#include <cstdint>

namespace tarvok {

// Indices into Die::Faces. The bottom face is 7 - top and is not stored.
enum Face : int { Top = 0, North = 1, East = 2, South = 3, West = 4 };

// A column (1-7, left to right) and a row (1-7, top to bottom). Column 0
// marks a free slot of a dice list.
struct Node {
    std::int16_t column = 0;
    std::int16_t row = 0;
    friend bool operator==(const Node&, const Node&) = default;
};

struct Die {
    std::array<std::int16_t, 5> Faces{}; // top, north, east, south, west
    Node Pos;

    std::int16_t top() const { return Faces[Top]; }
    bool isFree() const { return Pos.column == 0; }
    friend bool operator==(const Die&, const Die&) = default;
};

} // namespace tarvok
