#include "ui/BoardWords.h"

namespace tarvok {

QString nodeName(Node node) {
    return QChar(rowLetter(node.row)) + QString::number(node.column);
}

QString dieName(std::int16_t side, const Die& die) {
    return (side == White ? QStringLiteral("Weißer") : QStringLiteral("Schwarzer")) +
           QStringLiteral(" Würfel ") + nodeName(die.Pos) + QStringLiteral(", oben ") +
           QString::number(die.top());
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

} // namespace tarvok
