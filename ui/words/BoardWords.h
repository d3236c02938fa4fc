#pragma once

#include "game/GameState.h"
#include "game/Texts.h"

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

// The face, its die's node and what playing it does in the position:
// "Nord 3: G1 nach D1", "Ost 4: G1, Zielfeld besetzt", "Oben 1: A7, nicht am
// Zug".
inline QString faceName(const GameState& position, const Die& die, Face face) {
    const QString word = faceWord(face) + u' ' + QString::number(die.Faces[face]);
    // The die's node right after the face's own words: a braille display
    // shows the focused face from its start, and the die it stands on only
    // by panning back.
    const QString from = word + QStringLiteral(": ") + nodeName(die.Pos);
    const FacePlay play = position.whatFaceDoes(die.Pos, face);
    switch (play.result) {
    case PlayResult::NotToMove:
        return from + QStringLiteral(", nicht am Zug");
    case PlayResult::TargetTaken:
        return from + QStringLiteral(", Zielfeld besetzt");
    case PlayResult::Moves:
        return from + QStringLiteral(" nach ") + nodeName(play.target());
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

// What a screen reader hears after a new game: the dice and who begins.
inline QString describeNewGame(const GameState& position) {
    QStringList dice;
    position.forEachDie([&dice](Side side, const Die& die) { dice << dieName(side, die); });
    return QStringLiteral("Neues Spiel: ") + dice.join(QStringLiteral("; ")) +
           QStringLiteral(". ") + turnWords(position.SideToMove, position);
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

// After a move, once its boxes are closed: the move and the die's new top,
// the die brought in and its corner, the dice that changed sides, and whose
// turn it is, in now, the position the move left.
inline QString describeMove(const MoveRecord& move, const GameState& now) {
    QStringList said{dieWords(move.side, move.from) + QStringLiteral(" nach ") +
                     nodeName(move.to()) + topWords(move.moved)};
    if (move.newDie) {
        const std::string_view corner = texts::cornerWords(move.newDie->Pos);
        said << QStringLiteral("Neuer Würfel ") +
                    QString::fromUtf8(corner.data(), qsizetype(corner.size())) +
                    QStringLiteral(": ") + dieName(move.side, *move.newDie);
    }
    for (const Die& die : move.exchanged) {
        said << QStringLiteral("Ausgetauscht: ") + dieName(move.sideToMove, die);
    }
    return said.join(QStringLiteral(". ")) + QStringLiteral(". ") + turnWords(move.sideToMove, now);
}

} // namespace tarvok
