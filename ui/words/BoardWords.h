#pragma once

#include "game/GameState.h"

#include <QString>
#include <QStringList>

#include <span>
#include <string_view>

// The words the board is read by. The accessible names and what the window
// announces use the same, so a player hears one name for one thing. Inline:
// the window's batch compiles them with the Qt it reads anyway.
namespace tarvok {

// "G1": row letter, column digit.
inline QString nodeName(Node node) {
    return QChar(rowLetter(node.row)) + QString::number(node.column);
}

// "Weißer Würfel G1", "Schwarzer Würfel A7".
inline QString dieWords(Side side, Node node) {
    return (side == Side::White ? QStringLiteral("Weißer") : QStringLiteral("Schwarzer")) +
           QStringLiteral(" Würfel ") + nodeName(node);
}

// ", oben 1".
inline QString topWords(const Die& die) {
    return QStringLiteral(", oben ") + QString::number(die.top());
}

// "Weiß", "Schwarz".
inline QString sideWord(Side side) {
    return side == Side::White ? QStringLiteral("Weiß") : QStringLiteral("Schwarz");
}

// "Weiß G1": a die in as few cells as it can be named by, for the texts a
// braille display shows at the start of a line.
inline QString shortDie(Side side, Node node) {
    return sideWord(side) + u' ' + nodeName(node);
}

// "Weißer Würfel G1, oben 1".
inline QString dieName(Side side, const Die& die) {
    return dieWords(side, die.Pos) + topWords(die);
}

// "Nord", "Süd", "Ost", "West", "Oben".
inline QString faceWord(Face face) {
    switch (face) {
    case Face::North:
        return QStringLiteral("Nord");
    case Face::South:
        return QStringLiteral("Süd");
    case Face::East:
        return QStringLiteral("Ost");
    case Face::West:
        return QStringLiteral("West");
    case Face::Top:
        break;
    }
    return QStringLiteral("Oben");
}

// The face, its die's colour and node, and what playing it does in the
// position: "Nord 3: Weiß G1 nach D1", "Ost 4: Weiß G1, Zielfeld besetzt",
// "Oben 1: Schwarz A7, nicht am Zug".
inline QString faceName(const GameState& position, const Die& die, Face face) {
    const QString word = faceWord(face) + u' ' + QString::number(die.Faces[face]);
    const FacePlay play = position.whatFaceDoes(die.Pos, face);
    // The die's colour and node right after the face's own words: a braille
    // display shows the focused face from its start, and nothing of the die
    // it stands on.
    const auto from = [&] { return word + QStringLiteral(": ") + shortDie(*play.side, die.Pos); };
    switch (play.result) {
    case PlayResult::NotToMove:
        return from() + QStringLiteral(", nicht am Zug");
    case PlayResult::TargetTaken:
        return from() + QStringLiteral(", Zielfeld besetzt");
    case PlayResult::Moves:
        return from() + QStringLiteral(" nach ") + nodeName(play.target());
    case PlayResult::NoNode:
    case PlayResult::NoDie:
        break; // no die of the position: nothing to play
    }
    return word;
}

// "Weiß am Zug", "Schwarz am Zug".
inline QString sideToMoveWords(Side side) {
    return sideWord(side) + QStringLiteral(" am Zug");
}

// Whose turn it is, side's in position: "Weiß am Zug."; for a side that
// has no die, or none that can move, also that it cannot move and that a
// new game is the way on, since no rule passes the turn.
inline QString turnWords(Side side, const GameState& position) {
    const QString turn = sideToMoveWords(side);
    if (position.canMove(side)) {
        return turn + u'.';
    }
    const QString why = position.count(side) == 0
                            ? QStringLiteral(", hat aber keinen Würfel mehr und kann nicht ziehen.")
                            : QStringLiteral(", kann aber mit keinem Würfel ziehen.");
    return turn + why + QStringLiteral(" Weiter geht es mit einem neuen Spiel.");
}

// What a screen reader hears after a new game: who begins and the dice
// ("Neues Spiel. Weiß am Zug. Weiß G1, oben 1; Schwarz A7, oben 1."),
// short enough to be read whole at 15 cells a second within the five
// seconds a braille display flashes a notification for.
inline QString describeNewGame(const GameState& position) {
    QStringList dice;
    position.forEachDie(
        [&dice](Side side, const Die& die) { dice << shortDie(side, die.Pos) + topWords(die); });
    return QStringLiteral("Neues Spiel. ") + turnWords(position.SideToMove, position) + u' ' +
           dice.join(QStringLiteral("; ")) + u'.';
}

// How the game stands, at any time: the sides announced as winners in this
// game, whose turn it is, and how many dice each side holds; before the
// first game, that there is none yet.
inline QString describeState(const GameState& position, std::span<const Side> winners) {
    // Every game begins with a die for each side, and no rule takes one off.
    if (position.WhiteCount + position.BlackCount == 0) {
        return QStringLiteral("Noch kein Spiel. „Neues Spiel“ beginnt eines.");
    }
    QString said;
    for (const Side side : winners) {
        said += sideWord(side) + QStringLiteral(" hat gewonnen. ");
    }
    return said + turnWords(position.SideToMove, position) +
           QStringLiteral(" Würfel: Weiß %1, Schwarz %2.")
               .arg(position.WhiteCount)
               .arg(position.BlackCount);
}

// After a move, once its boxes are closed: whose turn it is in now, the
// position the move left, the die brought in, the dice that changed sides,
// and last the move and the die's new top ("Schwarz am Zug. Neuer weißer
// Würfel A1. Weiß G2 nach G1, oben 1."). Whose turn it is and what changed
// come first, so that they stand in the first cells of a braille display;
// the move, which the player chose, last.
inline QString describeMove(const MoveRecord& move, const GameState& now) {
    QStringList said{turnWords(move.sideToMove, now)};
    if (move.newDie) {
        said << (move.side == Side::White ? QStringLiteral("Neuer weißer Würfel ")
                                          : QStringLiteral("Neuer schwarzer Würfel ")) +
                    nodeName(move.newDie->Pos) + u'.';
    }
    if (!move.exchanged.empty()) {
        QStringList nodes;
        for (const Die& die : move.exchanged) {
            nodes << nodeName(die.Pos);
        }
        said << QStringLiteral("Jetzt ") + sideWord(move.sideToMove).toLower() +
                    QStringLiteral(": ") + nodes.join(QStringLiteral(", ")) + u'.';
    }
    said << shortDie(move.side, move.from) + QStringLiteral(" nach ") + nodeName(move.to()) +
                topWords(move.moved) + u'.';
    return said.join(u' ');
}

} // namespace tarvok
