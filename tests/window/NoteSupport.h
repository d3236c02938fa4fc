#pragma once

// The note that S and L show, as the tests of it find and show it.

#include "WindowTestSupport.h"

#include "tests/common/Positions.h"

#include <QLabel>

#include <string>
#include <string_view>

namespace tarvok::test {

inline QLabel* noteOf(Form1& form) {
    return form.findChild<QLabel*>(QStringLiteral("Note"));
}

// Seven dice a side: every row holds two, the bottom one three, so that no
// row leaves much room above or below a cross.
inline std::string twoDiceOnEveryRow() {
    return position({{"A1", "W1453"},
                     {"A4", "B1453"},
                     {"B2", "W1453"},
                     {"B6", "B1453"},
                     {"C3", "W1453"},
                     {"C7", "B1453"},
                     {"D1", "B1453"},
                     {"D5", "W1453"},
                     {"E2", "B1453"},
                     {"E6", "W1453"},
                     {"F4", "B1453"},
                     {"F7", "W1453"},
                     {"G1", "W1453"},
                     {"G5", "B1453"}});
}

class NoteTest : public WindowTest {
protected:
    // The window active, a new game (black begins), the keyboard on the
    // board and S pressed: the note of how the game stands, shown.
    QLabel* showStateNote() {
        activate();
        newGame(3, 5);
        QTest::keyClick(control("New"), Qt::Key_F6);
        QTest::keyClick(client(), Qt::Key_S);
        return noteOf(form);
    }

    // The position shown, the keyboard onto the board from "Neues Spiel" and
    // S pressed: the note of how the game stands.
    QLabel* showStateNoteOn(std::string_view text, Side side = Side::White) {
        showPosition(text, side);
        control("New")->setFocus();
        QTest::keyClick(control("New"), Qt::Key_F6);
        QTest::keyClick(client(), Qt::Key_S);
        return noteOf(form);
    }
};

} // namespace tarvok::test
