#pragma once

#include <array>
#include <cstdint>

namespace tarvok {

// The stored faces of a die, in storage order. The bottom face is 7 - top
// and is not stored.
enum class Face { Top, North, East, South, West };

// The orders in which the five faces are taken, each named once here.
// Storage order, in which a die's faces are stored and its cross is drawn
// and hit-tested: the top first, so that it keeps the edges it shares with
// the side faces.
constexpr std::array<Face, 5> StorageOrder{Face::Top, Face::North, Face::East, Face::South,
                                           Face::West};
// The rules' order, in which moves are listed.
constexpr std::array<Face, 5> RulesOrder{Face::North, Face::South, Face::East, Face::West,
                                         Face::Top};
// Round the cross as it stands on the screen, clockwise from its top, then
// the middle: the keyboard goes round the faces and the accessible tree
// lists them in this order.
constexpr std::array<Face, 5> ScreenRound{Face::North, Face::East, Face::South, Face::West,
                                          Face::Top};

// Five face values, indexed by Face (or by 0-4 where they are walked in order).
struct FaceValues : std::array<std::int16_t, 5> {
    using array::operator[];
    constexpr std::int16_t& operator[](Face f) { return array::operator[](index(f)); }
    constexpr std::int16_t operator[](Face f) const { return array::operator[](index(f)); }

private:
    static constexpr std::size_t index(Face f) { return static_cast<std::size_t>(f); }
};

// A column (1-7, left to right) and a row (1-7, top to bottom). Column 0
// marks a free slot of a dice list.
struct Node {
    std::int16_t column = 0;
    std::int16_t row = 0;
    friend bool operator==(const Node&, const Node&) = default;
};

// The letter a row is named by in moves and messages: A at the top to G.
constexpr char rowLetter(int row) {
    return static_cast<char>('A' + row - 1);
}

// The letter a face, and so a direction, is written as in a move entry:
// N, E, S and W for the side faces, T for the top face and the diagonal.
constexpr char letterOf(Face face) {
    switch (face) {
    case Face::North:
        return 'N';
    case Face::East:
        return 'E';
    case Face::South:
        return 'S';
    case Face::West:
        return 'W';
    case Face::Top:
        break;
    }
    return 'T';
}

struct Die {
    FaceValues Faces{}; // top, north, east, south, west
    Node Pos;

    std::int16_t top() const { return Faces[Face::Top]; }
    bool isFree() const { return Pos.column == 0; }
    friend bool operator==(const Die&, const Die&) = default;
};

} // namespace tarvok
