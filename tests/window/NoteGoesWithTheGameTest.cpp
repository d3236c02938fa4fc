// The note S shows tells of the game as it stood: once the game changes
// without a key or a click on the board, as by a screen reader's press or
// a menu's entry, the note goes.

#include "NoteSupport.h"

#include <QLabel>

#include <functional>

namespace tarvok::test {
namespace {

class NoteGoesWithTheGame : public NoteTest {};

TEST_F(NoteGoesWithTheGame, AfterAMoveOrANewGame) {
    struct Change {
        const char* name;
        std::function<void()> make;
    };
    const Change changes[] = {
        // Black begins: its A7 north 2, round the edge to F7.
        {"a move", [this] { EXPECT_TRUE(form.session().play(A7, Face::North)); }},
        {"a new game",
         [this] {
             random.push({startingNumber(3), startingNumber(5)});
             EXPECT_TRUE(form.session().newGame());
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        QLabel* note = showStateNote();
        ASSERT_NE(note, nullptr);
        ASSERT_TRUE(note->isVisible());
        change.make();
        EXPECT_FALSE(note->isVisible());
    }
}

} // namespace
} // namespace tarvok::test
