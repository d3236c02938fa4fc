// The board by keyboard: F6 onto it and back, the arrows through dice and
// faces, Space or Enter to play. The mark of the focused face: FocusRingTest.

#include "UiTestSupport.h"

#include "platform/QtDialogs.h"
#include "ui/BoardSurface.h"

#include <QMessageBox>

namespace tarvok::test {
namespace {

// White 3 on G1, black 5 on A7: black begins. In the tree's order the
// white die comes first, then the black one.
class Keyboard : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        control("New")->setFocus();
    }

    BoardSurface* board() { return static_cast<BoardSurface*>(client()); }

    void keys(std::initializer_list<QKeyCombination> combos) {
        for (QKeyCombination combo : combos) {
            QWidget* target = QApplication::focusWidget();
            ASSERT_NE(target, nullptr);
            QTest::keyClick(target, combo.key(), combo.keyboardModifiers());
        }
    }

    std::optional<FocusedFace> focused() { return board()->focusedFace(); }
};

constexpr Node G1{1, 7};
constexpr Node A7{7, 1};

TEST_F(Keyboard, KeysMoveTheFocusThroughDiceAndFacesAndBack) {
    struct Case {
        const char* name;
        std::vector<QKeyCombination> keys;
        std::optional<FocusedFace> face; // none: the focus is not on the board
        const char* button = nullptr;    // where it is then
    };
    const Case cases[] = {
        {"F6: the first face of the side to move's first die", {Qt::Key_F6}, {{A7, Face::North}}},
        {"Shift+F6 as well", {Qt::SHIFT | Qt::Key_F6}, {{A7, Face::North}}},
        {"Down: the next face", {Qt::Key_F6, Qt::Key_Down}, {{A7, Face::South}}},
        {"Down five times: round",
         {Qt::Key_F6, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down},
         {{A7, Face::North}}},
        {"Up: round to the top face", {Qt::Key_F6, Qt::Key_Up}, {{A7, Face::Top}}},
        {"Right: round to the first die, the same face",
         {Qt::Key_F6, Qt::Key_Down, Qt::Key_Right},
         {{G1, Face::South}}},
        {"Left", {Qt::Key_F6, Qt::Key_Left}, {{G1, Face::North}}},
        {"Home", {Qt::Key_F6, Qt::Key_Home}, {{G1, Face::North}}},
        {"Home, End", {Qt::Key_F6, Qt::Key_Home, Qt::Key_End}, {{A7, Face::North}}},
        {"Escape: back to the button", {Qt::Key_F6, Qt::Key_Escape}, {}, "New"},
        {"F6 twice", {Qt::Key_F6, Qt::Key_F6}, {}, "New"},
        {"F6 from Exit and back",
         {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_F6, Qt::SHIFT | Qt::Key_F6},
         {},
         "Exit"},
        {"Tab goes round the three buttons only",
         {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab},
         {},
         "Move"},
        {"Shift+Tab too", {Qt::SHIFT | Qt::Key_Tab, Qt::SHIFT | Qt::Key_Tab}, {}, "Move"},
    };
    newGame(3, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        control("New")->setFocus();
        const bool tabOnly = std::all_of(c.keys.begin(), c.keys.end(), [](QKeyCombination k) {
            return k.key() == Qt::Key_Tab || k.key() == Qt::Key_Backtab;
        });
        for (QKeyCombination combo : c.keys) {
            keys({combo});
            if (tabOnly) {
                EXPECT_FALSE(board()->hasFocus()) << "Tab never reaches the board";
            }
        }
        EXPECT_EQ(focused(), c.face);
        EXPECT_EQ(board()->hasFocus(), c.face.has_value());
        if (c.button) {
            EXPECT_EQ(QApplication::focusWidget(), control(c.button));
        }
    }
    EXPECT_EQ(state().BlackDice[1].Pos, A7) << "no key played";
}

// The buttons stand on the board, so the keys they leave alone reach it.
TEST_F(Keyboard, KeysOnAButtonAreTheButtonsNotTheBoards) {
    newGame(3, 5);
    for (const char* button : {"New", "Exit"}) {
        SCOPED_TRACE(button);
        control(button)->setFocus();
        keys({Qt::Key_Escape, Qt::Key_End, Qt::Key_Home});
        EXPECT_EQ(QApplication::focusWidget(), control(button));
    }
    keys({Qt::Key_F6});
    EXPECT_EQ(focused(), (FocusedFace{A7, Face::North}));
}

TEST_F(Keyboard, AClickNeverGivesTheBoardTheFocus) {
    newGame(3, 5);
    QTest::mouseClick(client(), Qt::LeftButton, {}, QPoint(300, 300));
    doubleClick({89, 536}); // white's top face: a refusal
    EXPECT_FALSE(board()->hasFocus());
}

TEST_F(Keyboard, BeforeTheFirstGameTheBoardTakesTheFocusWithNothingOnIt) {
    keys({Qt::Key_F6});
    EXPECT_TRUE(board()->hasFocus());
    EXPECT_EQ(focused(), std::nullopt);
    keys({Qt::Key_Right, Qt::Key_Down, Qt::Key_Space});
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(state(), GameState{});
}

// Space on a face plays what a double-click on it plays: the same state and
// the same boxes, for every face of both dice; Enter as Space.
TEST_F(Keyboard, SpaceOrEnterPlaysTheFocusedFaceAsADoubleClickDoes) {
    for (int die = 0; die < 2; ++die) {
        for (int face = 0; face < 5; ++face) {
            const Qt::Key play = face % 2 ? Qt::Key_Enter : Qt::Key_Space;
            SCOPED_TRACE(::testing::Message() << "die " << die << ", face " << face);
            newGame(3, 5);
            const GameState start = state();
            dialogs.shown.clear();

            control("New")->setFocus();
            keys({Qt::Key_F6});
            if (die == 0) {
                keys({Qt::Key_Left});
            }
            for (int i = 0; i < face; ++i) {
                keys({Qt::Key_Down});
            }
            const FocusedFace on = focused().value();
            keys({play});

            // The rules alone, given the face the focus was on.
            RulesAlone expected(start);
            expected.game.MakeMove(on.node.column, on.node.row, on.face);
            EXPECT_EQ(on.face, Directions[face]);
            EXPECT_EQ(state(), static_cast<const GameState&>(expected.game));
            EXPECT_EQ(dialogs.shown, expected.dialogs.shown);
            EXPECT_TRUE(board()->hasFocus());
            if (die == 0) {
                EXPECT_EQ(dialogs.shown, EventLog{info(NotYourTurn)});
                EXPECT_EQ(focused(), on) << "a refusal leaves the focus where it was";
            } else {
                // The focus follows the die that moved.
                EXPECT_EQ(focused(), (FocusedFace{state().BlackDice[1].Pos, on.face}));
            }
        }
    }
}

TEST_F(Keyboard, AKeyWhileACommandRunsPlaysNothing) {
    newGame(3, 5);
    keys({Qt::Key_F6, Qt::Key_Left, Qt::Key_Space}); // white's north: not to move
    dialogs.shown.clear();
    // Space again while the refusal's box is open.
    dialogs.during = [this] { QTest::keyClick(board(), Qt::Key_Space); };
    keys({Qt::Key_Space});
    EXPECT_EQ(dialogs.shown, EventLog{info(NotYourTurn)});
}

// With real boxes: once the box is closed, the keyboard is back on the board.
TEST(KeyboardWithBoxes, TheFocusIsBackOnTheBoardAfterTheBoxAndTheResultIsSaidThen) {
    QtDialogs boxes;
    ChosenRandom random;
    Form1 form(boxes, random.source());
    boxes.setParentWidget(&form);
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    random.push({startingNumber(3), startingNumber(5)});
    form.findChild<QPushButton*>("New")->click();
    form.findChild<QPushButton*>("New")->setFocus();
    auto* board = static_cast<BoardSurface*>(form.centralWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QTest::keyClick(board, Qt::Key_Left); // white's die, not to move
    ASSERT_EQ(board->focusedFace(), (FocusedFace{Node{1, 7}, Face::North}));

    QString text;
    onNextModal([&text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        text = box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::keyClick(board, Qt::Key_Space);
    EXPECT_EQ(text.toStdString(), NotYourTurn);
    // The window's own focus stays on the board: when the desktop makes the
    // window active again, the board has the keyboard. (The offscreen
    // platform leaves that to the test.)
    EXPECT_EQ(form.focusWidget(), board);
    QApplication::setActiveWindow(&form);
    EXPECT_TRUE(board->hasFocus());
    EXPECT_EQ(board->focusedFace(), (FocusedFace{Node{1, 7}, Face::North}));

    // A move that asks where its new die goes: its result is said once the
    // focus is back, after a screen reader has read the face again.
    setPosition(form, "..... ..... ..... ..... ..... ..... B1532\n"
                      "..... ..... ..... ..... ..... ..... .....\n"
                      "..... ..... ..... ..... ..... ..... .....\n"
                      "..... ..... ..... ..... ..... ..... .....\n"
                      "..... ..... ..... ..... ..... ..... .....\n"
                      "..... ..... ..... ..... ..... ..... .....\n"
                      "..... W4265 ..... ..... ..... ..... .....");
    QTest::keyClick(board, Qt::Key_Escape);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6); // white's G2, north
    QTest::keyClick(board, Qt::Key_Down);
    QTest::keyClick(board, Qt::Key_Down); // east 6: onto G1 with 1 on top
    auto* announcement = form.findChild<QWidget*>("Announcement");
    const QString before = announcement->accessibleName();
    onNextModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); }); // Ja
    QTest::keyClick(board, Qt::Key_Space);
    ASSERT_EQ(form.game().WhiteCount, 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(announcement->accessibleName(), before) << "said while the focus is away";
    QApplication::setActiveWindow(&form);
    QCoreApplication::processEvents();
    EXPECT_EQ(announcement->accessibleName(),
              "Weißer Würfel G2 nach G1, oben 1. Neuer Würfel oben links: Weißer Würfel A1, "
              "oben 1. Schwarz am Zug.");
}

} // namespace
} // namespace tarvok::test
