// What a screen reader hears after a move, made from the move's record
// and the position it left, and how the game stands: no window.

#include "words/BoardWords.h"
#include "game/Notation.h"
#include "tests/common/Positions.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvok::test {
namespace {

Die on(std::string_view node, FaceValues faces) {
    return Die{faces, at(node)};
}

GameState positionOf(std::string_view text, Side side) {
    std::optional<GameState> position = parsePosition(text);
    EXPECT_TRUE(position.has_value()) << text;
    position->SideToMove = side;
    return *position;
}

// A position in which the side to move can move: whose turn it is, and no
// more, is what the words say of it.
GameState toMove(Side side) {
    return positionOf(position({{"A7", "B1245"}, {"G1", "W1453"}}), side);
}

// Whose turn it is and what changed besides the move stand in the first 40
// cells, a braille display's common width; the move comes last.
TEST(BoardWords, SayWhatTheRecordOfAMoveHolds) {
    const Die whiteOnG1 = on("G1", {1, 2, 4, 5, 3});
    auto newDie = [&whiteOnG1](std::string_view corner) {
        return MoveRecord{Side::White, at("G2"), Face::East, whiteOnG1, on(corner, whiteOnG1.Faces),
                          {},          {},       Side::Black};
    };
    struct Case {
        const char* name;
        MoveRecord move;
        const char* said;
        std::vector<const char*> inFirst40;
    };
    const Case cases[] = {
        {"a plain move",
         {Side::Black, at("A7"), Face::South, on("F7", {2, 1, 4, 6, 3}), {}, {}, {}, Side::White},
         "Weiß am Zug. Schwarz A7 nach F7, oben 2.",
         {"Weiß am Zug.", "Schwarz A7 nach F7, oben 2."}},
        {"a new die on A1",
         newDie("A1"),
         "Schwarz am Zug. Neuer weißer Würfel A1. Weiß G2 nach G1, oben 1.",
         {"Schwarz am Zug.", "Neuer weißer Würfel A1."}},
        {"on G7",
         newDie("G7"),
         "Schwarz am Zug. Neuer weißer Würfel G7. Weiß G2 nach G1, oben 1.",
         {"Neuer weißer Würfel G7."}},
        {"on A7",
         newDie("A7"),
         "Schwarz am Zug. Neuer weißer Würfel A7. Weiß G2 nach G1, oben 1.",
         {"Neuer weißer Würfel A7."}},
        {"the offer declined",
         {Side::White, at("G2"), Face::East, whiteOnG1, {}, {}, {}, Side::Black},
         "Schwarz am Zug. Weiß G2 nach G1, oben 1.",
         {"Schwarz am Zug.", "Weiß G2 nach G1, oben 1."}},
        {"two dice exchanged",
         {Side::White,
          at("D3"),
          Face::North,
          on("C3", {2, 1, 4, 6, 3}),
          {},
          {on("C3", {2, 1, 4, 6, 3}), on("G7", {1, 5, 3, 2, 4})},
          {},
          Side::Black},
         "Schwarz am Zug. Jetzt schwarz: C3, G7. Weiß D3 nach C3, oben 2.",
         {"Schwarz am Zug.", "Jetzt schwarz: C3, G7."}},
        // Too much for 40 cells: the new die, which came first, goes before
        // the exchange.
        {"a new die on G7 where a black die stood, and both exchanged, with a win",
         {Side::Black,
          at("G7"),
          Face::West,
          on("G1", {1, 5, 3, 2, 4}),
          on("G7", {1, 5, 3, 2, 4}),
          {on("G1", {1, 5, 3, 2, 4}), on("G7", {1, 5, 3, 2, 4})},
          {Side::White},
          Side::White},
         "Weiß am Zug. Neuer schwarzer Würfel G7. Jetzt weiß: G1, G7. Schwarz G7 nach G1, oben 1.",
         {"Weiß am Zug.", "Neuer schwarzer Würfel G7."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GameState now = toMove(c.move.sideToMove);
        const QString said = describeMove(c.move, now);
        EXPECT_EQ(said.toStdString(), c.said);
        for (const char* words : c.inFirst40) {
            EXPECT_TRUE(said.left(40).contains(QString::fromUtf8(words))) << words;
        }
    }
}

// A side to move with no die, or with none that can move, is stuck: no
// rule passes the turn, and only a new game goes on. Black's A7 below has
// every target taken: G7 (north and south), A3 (east and west), F5 (top).
TEST(BoardWords, SayWhenTheSideToMoveCannotMove) {
    const std::string blocked =
        position({{"A7", "B2136"}, {"G7", "W1453"}, {"A3", "W1453"}, {"F5", "W1453"}});
    const std::string noBlackDie = position({{"G7", "W1453"}, {"C7", "W3156"}});
    const std::string oneMoveEach = eachWhiteDieHasOneMove();
    const struct {
        const char* name;
        GameState position;
        const char* said;
    } cases[] = {
        {"white can move", positionOf(blocked, Side::White), "Weiß am Zug."},
        {"each white die has one move", positionOf(oneMoveEach, Side::White), "Weiß am Zug."},
        {"black has no die", positionOf(noBlackDie, Side::Black),
         "Schwarz am Zug, hat aber keinen Würfel mehr und kann nicht ziehen. Weiter geht es mit "
         "einem neuen Spiel."},
        {"black's only die is blocked", positionOf(blocked, Side::Black),
         "Schwarz am Zug, kann aber mit keinem Würfel ziehen. Weiter geht es mit einem neuen "
         "Spiel."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(turnWords(c.position.SideToMove, c.position).toStdString(), c.said);
    }
}

TEST(BoardWords, SayHowTheGameStands) {
    const std::string fourToOne = position(
        {{"A7", "B1245"}, {"G1", "W1453"}, {"G7", "W1453"}, {"A1", "W1453"}, {"D4", "W1453"}});
    const Side white[] = {Side::White};
    const Side both[] = {Side::Black, Side::White};
    const struct {
        const char* name;
        GameState position;
        std::span<const Side> winners;
        const char* said;
    } cases[] = {
        {"before the first game", GameState{}, {}, "Noch kein Spiel. „Neues Spiel“ beginnt eines."},
        {"black to move",
         positionOf(fourToOne, Side::Black),
         {},
         "Schwarz am Zug. Würfel: Weiß 4, Schwarz 1."},
        {"won by white, play going on", positionOf(fourToOne, Side::White), white,
         "Weiß hat gewonnen. Weiß am Zug. Würfel: Weiß 4, Schwarz 1."},
        {"won by both, black first", positionOf(fourToOne, Side::White), both,
         "Schwarz hat gewonnen. Weiß hat gewonnen. Weiß am Zug. Würfel: Weiß 4, Schwarz 1."},
        {"black without a die",
         positionOf(position({{"G7", "W1453"}, {"C7", "W3156"}}), Side::Black),
         {},
         "Schwarz am Zug, hat aber keinen Würfel mehr und kann nicht ziehen. Weiter geht es mit "
         "einem neuen Spiel. Würfel: Weiß 2, Schwarz 0."},
        {"white has lost every die",
         positionOf(position({{"A7", "B1245"}}), Side::Black),
         {},
         "Schwarz am Zug. Würfel: Weiß 0, Schwarz 1."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(describeState(c.position, c.winners).toStdString(), c.said);
    }
}

} // namespace
} // namespace tarvok::test
