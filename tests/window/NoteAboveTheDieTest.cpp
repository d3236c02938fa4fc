// Where a die below leaves no room under the keyboard's die, the note S
// shows stands right above it, as close as it would stand below.

#include "NoteSupport.h"

#include "tests/common/Positions.h"

#include <QLabel>

namespace tarvok::test {
namespace {

class NoteAboveTheDie : public NoteTest {};

TEST_F(NoteAboveTheDie, WhenADieBelowTakesTheRoom) {
    activate();
    // White's die on D4, to move, and black's right below it on E4.
    QLabel* note = showStateNoteOn(position({{"D4", "W1453"}, {"E4", "B1453"}}), Side::White);
    ASSERT_NE(note, nullptr);
    ASSERT_TRUE(note->isVisible());
    // D4's cross with the ring round any face: its top row at y 261.
    const int crossTop = 45 + 80 * 3 - 22 - 2;
    const QRect place = note->geometry();
    // A row of ground between the note's frame and the cross, as below it.
    EXPECT_LT(place.bottom(), crossTop - 1);
    EXPECT_GT(place.bottom(), crossTop - 8) << "right above the cross, at " << place.y();
}

} // namespace
} // namespace tarvok::test
