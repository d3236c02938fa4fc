// What a screen reader hears after a move, made from the move's record
// alone: no window, no position to compare.

#include "ui/BoardWords.h"
#include "tests/common/Positions.h"

#include <gtest/gtest.h>

namespace tarvok::test {
namespace {

// Holds faces and a node but no colour. The first face value is the top one, which the expected
// sentences give after "oben".
Die on(std::string_view node, FaceValues faces) {
    return Die{faces, at(node)};
}

// The expected order is the move, the new die, each exchanged die, then the side to move.
TEST(BoardWords, SayWhatTheRecordOfAMoveHolds) {
    const Die whiteOnG1 = on("G1", {1, 2, 4, 5, 3});
    // Reuses the faces of the moved die, so between these cases only the corner and its name in
    // words differ: A1 is "oben links", G7 "unten rechts", A7 "oben rechts".
    auto newDie = [&whiteOnG1](std::string_view corner) {
        // The die is given as it stands after the move, on G1, while G2 is where it came from. The
        // two empty lists mean no exchanged dice and no winner.
        return MoveRecord{White,     at("G2"),    Face::East,
                          whiteOnG1, Answer::Yes, on(corner, whiteOnG1.Faces),
                          {},        {},          Black};
    };
    struct Case {
        const char* name;
        MoveRecord move;
        const char* said;
    };
    // A declined offer reads just like a plain move. In the last case Black moves, so the
    // exchanged dice are named as white ones, in the order of the record; the winner it holds adds
    // no sentence.
    const Case cases[] = {
        {"a plain move",
         {Black, at("A7"), Face::South, on("F7", {2, 1, 4, 6, 3}), {}, {}, {}, {}, White},
         "Schwarzer Würfel A7 nach F7, oben 2. Weiß am Zug."},
        {"a new die on A1", newDie("A1"),
         "Weißer Würfel G2 nach G1, oben 1. Neuer Würfel oben links: Weißer Würfel A1, oben 1. "
         "Schwarz am Zug."},
        {"on G7", newDie("G7"),
         "Weißer Würfel G2 nach G1, oben 1. Neuer Würfel unten rechts: Weißer Würfel G7, oben 1. "
         "Schwarz am Zug."},
        {"on A7", newDie("A7"),
         "Weißer Würfel G2 nach G1, oben 1. Neuer Würfel oben rechts: Weißer Würfel A7, oben 1. "
         "Schwarz am Zug."},
        {"the offer declined",
         {White, at("G2"), Face::East, whiteOnG1, Answer::No, {}, {}, {}, Black},
         "Weißer Würfel G2 nach G1, oben 1. Schwarz am Zug."},
        {"a new die on G1 where a black die stood, and both exchanged, with a win",
         {Black,
          at("G7"),
          Face::West,
          on("G1", {1, 5, 3, 2, 4}),
          Answer::Yes,
          on("G7", {1, 5, 3, 2, 4}),
          {on("G1", {1, 5, 3, 2, 4}), on("G7", {1, 5, 3, 2, 4})},
          {White},
          White},
         "Schwarzer Würfel G7 nach G1, oben 1. Neuer Würfel unten rechts: Schwarzer Würfel G7, "
         "oben 1. Ausgetauscht: Weißer Würfel G1, oben 1. Ausgetauscht: Weißer Würfel G7, "
         "oben 1. Weiß am Zug."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // toStdString() gives UTF-8, and comparing a std::string with said compares the
        // characters, not the pointers.
        EXPECT_EQ(describeMove(c.move).toStdString(), c.said);
    }
}

} // namespace
} // namespace tarvok::test
