#pragma once

#include "game/Game.h"

#include <QString>

#include <span>

namespace tarvok {

// The words the board is read by. The accessible names and what the window
// announces use the same, so a player hears one name for one thing.

// "G1": row letter, column digit.
QString nodeName(Node node);
// "Weißer Würfel G1, oben 1".
QString dieName(std::int16_t side, const Die& die);
// "Nord", "Süd", "Ost", "West", "Oben".
QString faceWord(Face face);
// The face, its die's colour and node, and what playing it does in the
// position: "Nord 3: Weiß G1 nach D1", "Ost 4: Weiß G1, Zielfeld besetzt",
// "Oben 1: Schwarz A7, nicht am Zug".
QString faceName(const GameState& position, const Die& die, Face face);

// "Weiß am Zug", "Schwarz am Zug".
QString sideToMoveWords(std::int16_t side);
// Whose turn it is, side's in position: "Weiß am Zug."; for a side that
// has no die, or none that can move, also that it cannot move and that a
// new game is the way on, since no rule passes the turn.
QString turnWords(std::int16_t side, const GameState& position);
// What a screen reader hears after a new game: who begins and the dice
// ("Neues Spiel. Weiß am Zug. Weiß G1, oben 1; Schwarz A7, oben 1.").
QString describeNewGame(const GameState& position);
// After a move, once its boxes are closed: whose turn it is in now, the
// position the move left, the die brought in, the dice that changed sides,
// and last the move and the die's new top ("Schwarz am Zug. Neuer weißer
// Würfel A1. Weiß G2 nach G1, oben 1.").
QString describeMove(const MoveRecord& move, const GameState& now);
// How the game stands, at any time: the sides announced as winners in this
// game, whose turn it is, and how many dice each side holds; before the
// first game, that there is none yet.
QString describeState(const GameState& position, std::span<const std::int16_t> winners);

} // namespace tarvok
