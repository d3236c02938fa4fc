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
    return QStringLiteral("Oben");
}

QString faceName(const GameState& position, const Die& die, Face face) {
    const QString word = faceWord(face) + u' ' + QString::number(die.Faces[face]);
    const FacePlay play = position.whatFaceDoes(die.Pos, face);
    switch (play.result) {
    case PlayResult::NotToMove:
        return word + QStringLiteral(": nicht am Zug");
    case PlayResult::TargetTaken:
        return word + QStringLiteral(": Zielfeld besetzt");
    case PlayResult::Moves:
        return word + QStringLiteral(": nach ") + nodeName(play.target);
    case PlayResult::NoNode:
    case PlayResult::NoDie:
        break; // no die of the position: nothing to play
    }
    return word;
}

QString sideToMoveWords(std::int16_t side) {
    return side == White ? QStringLiteral("Weiß am Zug") : QStringLiteral("Schwarz am Zug");
}

QString describeNewGame(const GameState& position) {
    QStringList dice;
    position.forEachDie([&dice](std::int16_t side, const Die& die) { dice << dieName(side, die); });
    return QStringLiteral("Neues Spiel: ") + dice.join(QStringLiteral("; ")) +
           QStringLiteral(". ") + sideToMoveWords(position.SideToMove) + u'.';
}

QString describeMove(const MoveRecord& move) {
    QStringList said{dieOn(move.side, move.from) + QStringLiteral(" nach ") + nodeName(move.to()) +
                     top(move.moved)};
    if (move.newDie) {
        const std::string_view corner = cornerWords(move.newDie->Pos);
        said << QStringLiteral("Neuer Würfel ") +
                    QString::fromUtf8(corner.data(), qsizetype(corner.size())) +
                    QStringLiteral(": ") + dieName(move.side, *move.newDie);
    }
    for (const Die& die : move.exchanged) {
        said << QStringLiteral("Ausgetauscht: ") + dieName(move.sideToMove, die);
    }
    said << sideToMoveWords(move.sideToMove);
    return said.join(QStringLiteral(". ")) + u'.';
}

} // namespace tarvok
