/*
 * Turns a position into text and back. Reading enters each die both in its side's list and on the
 * board, so the two agree. Writing walks the nodes in the same order, asks the board which side
 * holds a node and takes the faces from that side's list. The side to move is not written, so a
 * round trip loses it.
 */
#include "game/Notation.h"

#include <sstream>

namespace tarvok {

namespace {
constexpr std::string_view EmptyToken = ".....";
}

std::optional<GameState> parsePosition(std::string_view text) {
    std::istringstream in{std::string(text)};
    GameState state;
    state.SideToMove = Side::White;
    std::string token;
    for (int row = 1; row <= BoardSize; ++row) {
        for (int column = 1; column <= BoardSize; ++column) {
            // Line breaks count as any other blank: a token's place in the sequence alone decides
            // its node.
            if (!(in >> token)) {
                return std::nullopt;
            }
            if (token == EmptyToken) {
                continue;
            }
            if (token.size() != 5 || (token[0] != 'W' && token[0] != 'B')) {
                return std::nullopt;
            }
            Die die;
            for (int i = 0; i < 4; ++i) {
                const char c = token[i + 1];
                if (c < '1' || c > '6') {
                    return std::nullopt;
                }
                die.Faces[i] = static_cast<std::int16_t>(c - '0');
            }
            // Needs the east face from the loop above: "W1453" has east 5, so west 2.
            die.Faces[Face::West] = static_cast<std::int16_t>(7 - die.Faces[Face::East]);
            const Side side = token[0] == 'W' ? Side::White : Side::Black;
            std::int16_t& n = state.count(side);
            if (n == SlotsPerSide) {
                return std::nullopt;
            }
            // Slots count from 1, as slotAt keeps 0 for no die; hence the increment before the
            // store.
            ++n;
            die.Pos = {static_cast<std::int16_t>(column), static_cast<std::int16_t>(row)};
            state.dice(side)[n] = die;
            state.Board(column, row) = cellOf(side);
        }
    }
    if (in >> token) {
        return std::nullopt;
    }
    return state;
}

std::string formatPosition(const GameState& state) {
    std::string text;
    for (std::int16_t row = 1; row <= BoardSize; ++row) {
        for (std::int16_t column = 1; column <= BoardSize; ++column) {
            std::string token(EmptyToken);
            if (const std::optional<Side> side = state.Board.sideAt({column, row})) {
                // parsePosition refuses this token, since it starts with neither W nor B.
                token = "?????"; // the board names a die that no list holds
                if (const int slot = state.slotAt(*side, {column, row}); slot != 0) {
                    const Die& d = state.dice(*side)[slot];
                    token = *side == Side::White ? "W" : "B";
                    for (int i = 0; i < 4; ++i) {
                        token += static_cast<char>('0' + d.Faces[i]);
                    }
                }
            }
            text += token;
            // The last row ends in a line break too.
            text += column < BoardSize ? ' ' : '\n';
        }
    }
    return text;
}

} // namespace tarvok
