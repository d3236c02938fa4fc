#include "ui/BoardWords.h"

#include <QStringList>

namespace tarvok {

QString nodeName(Node node) {
    return QChar(rowLetter(node.row)) + QString::number(node.column);
}

namespace {

// "Weißer Würfel G1", "Schwarzer Würfel A7".
QString dieOn(std::int16_t side, Node node) {
    return (side == White ? QStringLiteral("Weißer") : QStringLiteral("Schwarzer")) +
           QStringLiteral(" Würfel ") + nodeName(node);
}

QString top(const Die& die) {
    return QStringLiteral(", oben ") + QString::number(die.top());
}

QString sideWord(std::int16_t side) {
    return side == White ? QStringLiteral("Weiß") : QStringLiteral("Schwarz");
}

// "Weiß G1": a die in as few cells as it can be named by, for the texts a
// braille display shows at the start of a line.
QString shortDie(std::int16_t side, Node node) {
    return sideWord(side) + u' ' + nodeName(node);
}

// Whether any die of side has a move, by the rules' list of its moves.
bool canMove(const GameState& position, std::int16_t side) {
    // Slots count from 1 up to and including count(side). A side with no dice skips the loop and
    // so cannot move.
    for (int slot = 1; slot <= position.count(side); ++slot) {
        if (!position.ListMoves(position.dice(side)[slot])[1].empty()) {
            return true;
        }
    }
    return false;
}

} // namespace

QString dieName(std::int16_t side, const Die& die) {
    return dieOn(side, die.Pos) + top(die);
}

QString faceWord(Face face) {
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
    // Top leaves the switch to end here, so a value outside the enumeration also gets a word.
    return QStringLiteral("Oben");
}

QString faceName(const GameState& position, const Die& die, Face face) {
    const QString word = faceWord(face) + u' ' + QString::number(die.Faces[face]);
    const FacePlay play = position.whatFaceDoes(die.Pos, face);
    // The die's colour and node right after the face's own words: a braille
    // display shows the focused face from its start, and nothing of the die
    // it stands on.
    const auto from = [&] {
        return word + QStringLiteral(": ") + shortDie(position.Board[die.Pos], die.Pos);
    };
    switch (play.result) {
    case PlayResult::NotToMove:
        return from() + QStringLiteral(", nicht am Zug");
    case PlayResult::TargetTaken:
        return from() + QStringLiteral(", Zielfeld besetzt");
    case PlayResult::Moves:
        return from() + QStringLiteral(" nach ") + nodeName(play.target);
    case PlayResult::NoNode:
    case PlayResult::NoDie:
        break; // no die of the position: nothing to play
    }
    return word;
}

QString sideToMoveWords(std::int16_t side) {
    return sideWord(side) + QStringLiteral(" am Zug");
}

QString turnWords(std::int16_t side, const GameState& position) {
    const QString turn = sideToMoveWords(side);
    if (canMove(position, side)) {
        return turn + u'.';
    }
    // Reached only when no die can move; the count tells having no dice from having only blocked
    // ones.
    const QString why = position.count(side) == 0
                            ? QStringLiteral(", hat aber keinen Würfel mehr und kann nicht ziehen.")
                            : QStringLiteral(", kann aber mit keinem Würfel ziehen.");
    return turn + why + QStringLiteral(" Weiter geht es mit einem neuen Spiel.");
}

QString describeNewGame(const GameState& position) {
    // Short enough to be read whole at 15 cells a second within the five
    // seconds a braille display flashes a notification for.
    QStringList dice;
    position.forEachDie(
        [&dice](std::int16_t side, const Die& die) { dice << shortDie(side, die.Pos) + top(die); });
    return QStringLiteral("Neues Spiel. ") + turnWords(position.SideToMove, position) + u' ' +
           dice.join(QStringLiteral("; ")) + u'.';
}

QString describeState(const GameState& position, std::span<const std::int16_t> winners) {
    // Every game begins with a die for each side, and no rule takes one off.
    if (position.WhiteCount + position.BlackCount == 0) {
        return QStringLiteral("Noch kein Spiel. „Neues Spiel“ beginnt eines.");
    }
    QString said;
    for (const std::int16_t side : winners) {
        said += sideWord(side) + QStringLiteral(" hat gewonnen. ");
    }
    // The arg calls bind to the last literal alone, so the text before it is never searched for
    // place markers. With 3 and 2 dice it ends "Würfel: Weiß 3, Schwarz 2."
    return said + turnWords(position.SideToMove, position) +
           QStringLiteral(" Würfel: Weiß %1, Schwarz %2.")
               .arg(position.WhiteCount)
               .arg(position.BlackCount);
}

QString describeMove(const MoveRecord& move, const GameState& now) {
    // Whose turn it is and what changed besides the move first, so that they
    // stand in the first cells of a braille display; the move, which the
    // mover chose and the other side can see coming, last.
    QStringList said{turnWords(move.sideToMove, now)};
    if (move.newDie) {
        said << (move.side == White ? QStringLiteral("Neuer weißer Würfel ")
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
                top(move.moved) + u'.';
    return said.join(u' ');
}

} // namespace tarvok
