// The board by keyboard: F6 onto it and back, the arrows through dice and
// faces, Space or Enter to play. The mark of the focused face: FocusRingTest.

#include "WindowTestSupport.h"

#include "platform/QtDialogs.h"
#include "tests/common/Positions.h"
#include "window/BoardSurface.h"

#include <QAction>
#include <QKeyEvent>
#include <QMessageBox>

namespace tarvok::test {
namespace {

// White 3 on G1, black 5 on A7: black begins. In reading order black's A7
// on the top row comes first, then white's G1 on the bottom one.
class Keyboard : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        activate();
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

// One walk: each step starts where the one before it left the keyboard.
TEST_F(Keyboard, KeysMoveTheFocusThroughDiceAndFacesAndBack) {
    struct Step {
        const char* name;
        QKeyCombination key;
        std::optional<FocusedFace> face; // none: the focus is not on the board
        const char* button = nullptr;    // where it is then
    };
    const Step steps[] = {
        {"F6: the first face of the side to move's first die", Qt::Key_F6, {{A7, Face::North}}},
        // Round the faces as they stand on screen: clockwise, then the top.
        {"Down: east", Qt::Key_Down, {{A7, Face::East}}},
        {"Down: south", Qt::Key_Down, {{A7, Face::South}}},
        {"Down: west", Qt::Key_Down, {{A7, Face::West}}},
        {"Down: the top", Qt::Key_Down, {{A7, Face::Top}}},
        {"Down: round to north", Qt::Key_Down, {{A7, Face::North}}},
        {"Up: round to the top", Qt::Key_Up, {{A7, Face::Top}}},
        {"Up: west", Qt::Key_Up, {{A7, Face::West}}},
        {"Right: the next die, the same face", Qt::Key_Right, {{G1, Face::West}}},
        {"Right: round to the first", Qt::Key_Right, {{A7, Face::West}}},
        {"Left: round to the last", Qt::Key_Left, {{G1, Face::West}}},
        {"End", Qt::Key_End, {{G1, Face::West}}},
        {"Home", Qt::Key_Home, {{A7, Face::West}}},
        {"Escape: back to the button", Qt::Key_Escape, {}, "New"},
        {"F6: back where it was", Qt::Key_F6, {{A7, Face::West}}},
        {"F6: back to the button", Qt::Key_F6, {}, "New"},
        {"Shift+F6 onto the board", Qt::SHIFT | Qt::Key_F6, {{A7, Face::West}}},
        {"Shift+F6 back", Qt::SHIFT | Qt::Key_F6, {}, "New"},
        {"Tab: Move", Qt::Key_Tab, {}, "Move"},
        {"Tab: Exit", Qt::Key_Tab, {}, "Exit"},
        {"F6 from Exit", Qt::Key_F6, {{A7, Face::West}}},
        {"and back to Exit", Qt::SHIFT | Qt::Key_F6, {}, "Exit"},
        // Tab after the last button comes onto the board as F6 does, and
        // the keyboard goes back whence it came.
        {"Tab from Exit: onto the board", Qt::Key_Tab, {{A7, Face::West}}},
        {"Escape: back to Exit", Qt::Key_Escape, {}, "Exit"},
        {"Tab onto the board again", Qt::Key_Tab, {{A7, Face::West}}},
        {"Tab: on round to New", Qt::Key_Tab, {}, "New"},
        {"Shift+Tab from New: onto the board", Qt::SHIFT | Qt::Key_Tab, {{A7, Face::West}}},
        {"F6: back to New", Qt::Key_F6, {}, "New"},
        {"Shift+Tab onto the board again", Qt::SHIFT | Qt::Key_Tab, {{A7, Face::West}}},
        {"Shift+Tab: back round to Exit", Qt::SHIFT | Qt::Key_Tab, {}, "Exit"},
    };
    newGame(3, 5);
    control("New")->setFocus();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        keys({step.key});
        EXPECT_EQ(focused(), step.face);
        EXPECT_EQ(board()->hasFocus(), step.face.has_value());
        if (step.button) {
            EXPECT_EQ(QApplication::focusWidget(), control(step.button));
        }
    }
    EXPECT_EQ(state().BlackDice[1].Pos, A7) << "no key played";
}

// A player who only knows Tab finds the board after the buttons, on a face
// that plays, as F6 would have put it.
TEST_F(Keyboard, TabFromNewReachesTheBoardWithinFourPresses) {
    newGame(3, 5);
    control("New")->setFocus();
    int presses = 0;
    while (!board()->hasFocus() && presses < 4) {
        keys({Qt::Key_Tab});
        ++presses;
    }
    ASSERT_TRUE(board()->hasFocus()) << "not within four presses";
    EXPECT_EQ(presses, 3);
    EXPECT_EQ(focused(), (FocusedFace{A7, Face::North})) << "black's die, as black is to move";
    keys({Qt::Key_Space});
    EXPECT_EQ(state().BlackDice[1].Pos, (Node{7, 6})) << "north 2 round the edge to F7";
}

// Back from the board by F6, Shift+F6 or Escape, the button shows its focus
// frame at once, as after Tab, also when it was pressed with the mouse
// before any key moved the focus: styles draw the frame only once the
// keyboard has moved it.
TEST_F(Keyboard, TheButtonTheBoardGivesTheKeyboardBackToShowsItsFocus) {
    QPushButton* button = control<QPushButton>("New");
    std::vector<QImage> back;
    for (QKeyCombination key :
         {QKeyCombination(Qt::Key_F6), Qt::SHIFT | Qt::Key_F6, QKeyCombination(Qt::Key_Escape)}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        form.setAttribute(Qt::WA_KeyboardFocusChange, false); // as the window opens
        newGame(3, 5);                                        // by mouse
        ASSERT_EQ(QApplication::focusWidget(), button);
        keys({Qt::Key_F6});
        ASSERT_TRUE(board()->hasFocus());
        keys({key});
        ASSERT_EQ(QApplication::focusWidget(), button);
        back.push_back(button->grab().toImage());
    }
    keys({Qt::Key_Tab, Qt::SHIFT | Qt::Key_Tab});
    ASSERT_EQ(QApplication::focusWidget(), button);
    const QImage afterTab = button->grab().toImage();
    form.setAttribute(Qt::WA_KeyboardFocusChange, false);
    ASSERT_NE(button->grab().toImage(), afterTab) << "the style frames the button after Tab only";
    for (const QImage& image : back) {
        EXPECT_EQ(image, afterTab);
    }
}

// The keyboard put on the board while the window was in the background
// came from no control: Escape takes it on to the first button, as Tab
// from the board would.
TEST_F(Keyboard, EscapeFromABoardTheKeyboardCameToFromNoControlGoesToNew) {
    newGame(3, 5);
    QApplication::setActiveWindow(nullptr);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() == nullptr; }));
    board()->setFocus(Qt::OtherFocusReason);
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitFor([&] { return board()->hasFocus(); }));
    keys({Qt::Key_Escape});
    EXPECT_EQ(QApplication::focusWidget(), control("New"));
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
            // Die 0 is white's G1, last in reading order.
            keys({Qt::Key_F6, die == 0 ? Qt::Key_End : Qt::Key_Home});
            for (int i = 0; i < 5 && focused()->face != ScreenRound[face]; ++i) {
                keys({Qt::Key_Down});
            }
            const FocusedFace on = focused().value();
            keys({play});

            // The rules alone, given the face the focus was on.
            RulesAlone expected(start);
            expected.game.MakeMove(on.node.column, on.node.row, on.face);
            EXPECT_EQ(on.face, ScreenRound[face]);
            EXPECT_EQ(state(), expected.game.state());
            EXPECT_EQ(dialogs.shown, expected.dialogs.shown);
            EXPECT_TRUE(board()->hasFocus());
            if (die == 0) {
                EXPECT_EQ(dialogs.shown, EventLog{info(NotYourTurn)});
                EXPECT_EQ(focused(), on) << "a refusal leaves the focus where it was";
            } else {
                // The turn has passed: onto white's die, the same kind of face.
                EXPECT_EQ(focused(), (FocusedFace{G1, on.face}));
            }
        }
    }
}

// After every move and every new game the keyboard is on a die of the side
// to move, so that Space plays: the die that side was last on while it
// still stands and is still that side's, else its first; the face kept.
TEST_F(Keyboard, TheFocusFollowsTheTurn) {
    struct Step {
        const char* name;
        std::function<void()> act;
        FocusedFace face;
    };
    const Step steps[] = {
        {"onto white's first die", [this] { keys({Qt::Key_F6}); }, {at("D2"), Face::North}},
        {"over black's C1 to G2's east face",
         [this] {
             keys({Qt::Key_Left, Qt::Key_End, Qt::Key_Left, Qt::Key_Down});
         },
         {at("G2"), Face::East}},
        {"a move with a new die: onto black's C1, where the keyboard was",
         [this] {
             dialogs.answers = {Answer::Yes};
             keys({Qt::Key_Space});
         },
         {at("C1"), Face::East}},
        {"a move with an exchange: onto white's die that moved, now on G1",
         [this] { keys({Qt::Key_Space}); },
         {at("G1"), Face::East}},
        {"a move by mouse: black's die followed to C3",
         [this] {
             doubleClick({122, 536});
         }, // G1's east face: 4 to G5
         {at("C3"), Face::East}},
        {"black's die taken away: onto black's first die",
         [this] {
             // Its slot holds a die on A7 instead.
             GameState without = state();
             without.Board[at("C3")] = Empty;
             without.Board[at("A7")] = cellOf(Side::Black);
             without.BlackDice[1] = {{1, 2, 4, 5, 3}, at("A7")};
             showPosition(without);
         },
         {at("A7"), Face::East}},
        {"a new game by mouse: black's first die, the face kept",
         [this] {
             newGame(5, 3); // white begins
             keys({Qt::Key_F6});
         },
         {at("G1"), Face::East}},
    };
    showPosition(NewDieThenExchange);
    control("New")->setFocus();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(focused(), step.face);
        const FacePlay play = state().whatFaceDoes(step.face.node, Face::North);
        EXPECT_NE(play.result, PlayResult::NotToMove) << "a die of the side to move";
    }
}

// After a move the face the keyboard lands on carries what the move did, so
// that a screen reader reads it with the face and a braille display keeps
// it while the face is shown; whatever the next key on the board, it goes.
TEST_F(Keyboard, TheFaceTheKeyboardLandsOnCarriesTheResultUntilTheNextKey) {
    const FocusedFace landing{G1, Face::North};
    const Qt::Key next[] = {Qt::Key_Down, Qt::Key_Right, Qt::Key_L,
                            Qt::Key_S,    Qt::Key_X,     Qt::Key_Escape};
    for (const Qt::Key key : next) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        newGame(3, 5); // black begins
        control("New")->setFocus();
        keys({Qt::Key_F6});
        while (focused()->face != Face::North) {
            keys({Qt::Key_Down}); // the kind of face is kept from the game before
        }
        // Black's A7, north 2: to F7.
        EXPECT_TRUE(board()->resultOn(*focused()).isEmpty()) << "a new game by the button";
        keys({Qt::Key_Space});
        ASSERT_EQ(focused(), landing);
        EXPECT_EQ(board()->resultOn(landing), "Weiß am Zug. Schwarz A7 nach F7, oben 5.");
        EXPECT_TRUE(board()->resultOn({G1, Face::East}).isEmpty()) << "another face";
        EXPECT_TRUE(board()->resultOn({A7, Face::North}).isEmpty()) << "the face played";
        keys({key});
        EXPECT_TRUE(board()->resultOn(landing).isEmpty());
    }
    // A move by mouse while the keyboard is on the board: the same.
    newGame(3, 5);
    control("New")->setFocus();
    keys({Qt::Key_F6});
    while (focused()->face != Face::North) {
        keys({Qt::Key_Down});
    }
    doubleClick({665, 78}); // black's south face: 5 to F7
    EXPECT_EQ(board()->resultOn(landing), "Weiß am Zug. Schwarz A7 nach F7, oben 2.");
}

// Black's A7 moves to F7, where every target is white's, and changes sides;
// white moves. Black's turn: the keyboard passes over the die it was last
// on for black, which is white's now, to black's first die.
TEST_F(Keyboard, TheFocusPassesOverADieThatHasChangedSides) {
    showPosition(
        position(
            {{"A1", "B1453"}, {"A7", "B1245"}, {"D5", "W1453"}, {"F4", "W1453"}, {"G7", "W1453"}}),
        Side::Black);
    keys({Qt::Key_F6, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down}); // A7's south 5: to F7
    ASSERT_EQ(focused(), (FocusedFace{A7, Face::South}));
    keys({Qt::Key_Space});
    ASSERT_EQ(state().Board.sideAt(at("F7")), Side::White) << "exchanged";
    form.session().play(at("G7"), Face::North); // white's move, by another way
    ASSERT_EQ(state().SideToMove, Side::Black);
    EXPECT_EQ(focused(), (FocusedFace{at("A1"), Face::South}));
}

// F6 onto the empty board, then a new game however it is started: the
// keyboard is on a face, and every key works from there.
TEST(KeyboardNewGame, EveryWayOfStartingAGameLeavesTheKeyboardOnAFace) {
    struct Way {
        const char* name;
        std::function<void(Form1&)> start;
        bool boardKeepsFocus;
    };
    const Way ways[] = {
        {"Alt+N",
         [](Form1&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier); },
         true},
        {"Datei, Neues Spiel", [](Form1& form) { form.findChild<QAction*>("NewGame")->trigger(); },
         true},
        {"the button, by mouse",
         [](Form1& form) {
             QTest::mouseClick(form.findChild<QPushButton*>("New"), Qt::LeftButton);
         },
         false},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ScriptedDialogs dialogs = windowDialogs();
        ChosenRandom random;
        Form1 form(dialogs, random.source());
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        auto* board = static_cast<BoardSurface*>(form.centralWidget());
        QTest::keyClick(form.findChild<QPushButton*>("New"), Qt::Key_F6);
        ASSERT_TRUE(board->hasFocus());

        random.push({startingNumber(3), startingNumber(5)}); // black begins
        way.start(form);
        ASSERT_TRUE(QTest::qWaitFor([&form] { return form.game().state().WhiteCount == 1; }));
        EXPECT_EQ(board->hasFocus(), way.boardKeepsFocus);
        if (!way.boardKeepsFocus) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        }
        EXPECT_EQ(board->focusedFace(), (FocusedFace{A7, Face::North}));
        QTest::keyClick(board, Qt::Key_Right);
        EXPECT_EQ(board->focusedFace(), (FocusedFace{G1, Face::North})) << "the next die";
        QTest::keyClick(board, Qt::Key_Right);
        EXPECT_EQ(board->focusedFace(), (FocusedFace{A7, Face::North})) << "round";
        QTest::keyClick(board, Qt::Key_Space);
        EXPECT_EQ(form.game().state().BlackDice[1].Pos, (Node{7, 6})) << "Space played north 2";
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

// Held down, Space would play move after move, box after box.
TEST_F(Keyboard, AHeldKeyPlaysOnce) {
    newGame(3, 5);
    keys({Qt::Key_F6, Qt::Key_Home}); // white's die: not to move
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(board(), &repeat);
    }
    EXPECT_TRUE(dialogs.shown.empty());
    keys({Qt::Key_End, Qt::Key_Down}); // black's east: to A4
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(board(), &repeat);
    EXPECT_EQ(state().BlackDice[1].Pos, A7);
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
TEST(KeyboardWithBoxes, TheFocusIsBackOnTheBoardAfterTheBoxWithTheResultOnItsFace) {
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

    // A move that asks where its new die goes: the face the keyboard is on
    // once the focus is back carries its result.
    showPosition(form, "..... ..... ..... ..... ..... ..... B1532\n"
                       "..... ..... ..... ..... ..... ..... .....\n"
                       "..... ..... ..... ..... ..... ..... .....\n"
                       "..... ..... ..... ..... ..... ..... .....\n"
                       "..... ..... ..... ..... ..... ..... .....\n"
                       "..... ..... ..... ..... ..... ..... .....\n"
                       "..... W4265 ..... ..... ..... ..... .....");
    QTest::keyClick(board, Qt::Key_Escape);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6); // white's G2, north
    QTest::keyClick(board, Qt::Key_Down);                     // east 6: onto G1 with 1 on top
    const QString before = announced(form);
    onNextModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); }); // Ja
    QTest::keyClick(board, Qt::Key_Space);
    ASSERT_EQ(form.game().state().WhiteCount, 2);
    QCoreApplication::processEvents();
    // A window manager makes the window active again as the box closes; the
    // offscreen platform leaves that to the test.
    if (!form.isActiveWindow()) {
        EXPECT_EQ(announced(form), before) << "said while the focus is away";
        QApplication::setActiveWindow(&form);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return board->hasFocus(); }));
    EXPECT_EQ(board->resultOn(board->focusedFace().value()),
              "Schwarz am Zug. Neuer weißer Würfel A1. Weiß G2 nach G1, oben 1.");
    EXPECT_EQ(announced(form), before) << "said once, by the face";
}

} // namespace
} // namespace tarvok::test
