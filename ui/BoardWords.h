#pragma once

#include "game/Game.h"

#include <QString>

namespace tarvok {

// The words the board is read by. The accessible names and what the window
// announces use the same, so a player hears one name for one thing.

// "G1": row letter, column digit.
QString nodeName(Node node);
// "Weißer Würfel G1, oben 1".
QString dieName(std::int16_t side, const Die& die);
// "Nord", "Süd", "Ost", "West", "Oben".
QString faceWord(Face face);
// The face, its die's node and what playing it does in the position:
// "Nord 3: G1 nach D1", "Ost 4: G1, Zielfeld besetzt", "Oben 1: A7, nicht am
// Zug".
QString faceName(const GameState& position, const Die& die, Face face);

// "Weiß am Zug", "Schwarz am Zug".
QString sideToMoveWords(std::int16_t side);
// What a screen reader hears after a new game: the dice and who begins.
QString describeNewGame(const GameState& position);
// After a move, once its boxes are closed: the move and the die's new top,
// the die brought in and its corner, the dice that changed sides, and whose
// turn it is now.
QString describeMove(const MoveRecord& move);

} // namespace tarvok
