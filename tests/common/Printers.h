/*
 * Turns the engine's values into text that a failed assertion can show. The larger printers are
 * built from the smaller ones: a position or a move record passes its dice on, and a die passes on
 * its node. Faces and sides also have a stream operator, which lets them stand inside a longer
 * chain of output.
 */
#pragma once

// Readable failure output for the engine's values (found by GoogleTest via ADL).

#include "game/GameState.h"
#include "game/Notation.h"

#include <ostream>
#include <string>

namespace tarvok {

// As the move list writes it: N, S, E, W or T.
inline void PrintTo(Face face, std::ostream* os) {
    *os << letterOf(face);
}
inline std::ostream& operator<<(std::ostream& os, Face face) {
    PrintTo(face, &os);
    return os;
}

inline void PrintTo(const Node& n, std::ostream* os) {
    *os << "(column " << n.column << ", row " << n.row << ")";
}

// Values run top, north, east, south, west: W1453 on G1 reads "faces 1,4,5,3,2 on (column 1, row
// 7)".
inline void PrintTo(const Die& d, std::ostream* os) {
    *os << "faces " << d.Faces[Face::Top] << "," << d.Faces[Face::North] << ","
        << d.Faces[Face::East] << "," << d.Faces[Face::South] << "," << d.Faces[Face::West]
        << " on ";
    PrintTo(d.Pos, os);
}

inline void PrintTo(Side side, std::ostream* os) {
    *os << (side == Side::White ? "white" : "black");
}
inline std::ostream& operator<<(std::ostream& os, Side side) {
    PrintTo(side, &os);
    return os;
}

// Goes through all slots rather than stopping at the count, so that a die left behind the count
// shows up in the failure.
inline void PrintTo(const GameState& s, std::ostream* os) {
    *os << "\n"
        << formatPosition(s) << "\nWhiteCount " << s.WhiteCount << ", BlackCount " << s.BlackCount
        << ", SideToMove " << s.SideToMove;
    for (Side side : BothSides) {
        *os << (side == Side::White ? "\nWhiteDice:" : "\nBlackDice:");
        for (int slot = 1; slot <= SlotsPerSide; ++slot) {
            *os << "\n  " << slot << ": ";
            PrintTo(s.dice(side)[slot], os);
        }
    }
}

inline void PrintTo(const MoveRecord& r, std::ostream* os) {
    *os << "\n  " << r.side << " from ";
    PrintTo(r.from, os);
    *os << " by " << r.face << ", moved: ";
    PrintTo(r.moved, os);
    *os << "\n  new die: ";
    if (r.newDie) {
        PrintTo(*r.newDie, os);
    } else {
        *os << "none";
    }
    *os << "\n  exchanged:";
    for (const Die& d : r.exchanged) {
        *os << " ";
        PrintTo(d, os);
    }
    *os << "\n  winners:";
    for (Side w : r.winners) {
        *os << " " << w;
    }
    *os << "\n  to move: " << r.sideToMove;
}

} // namespace tarvok
