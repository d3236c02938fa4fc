/*
 * Drives the program's main window through its real widgets and checks where it opens, how its
 * controls look and what its buttons, menu entries and keys do. A test acts by click, key press or
 * triggered action, then compares the game state, the messages logged in dialogs, the count in
 * form.redraws and pictures of the client area. The numbers pushed to random before a new game
 * decide its starting dice. Commands run to their end inside the triggering call, so whatever is
 * to happen while a message or modal window is open must be set up beforehand.
 */
#include "WindowTestSupport.h"

#include "tests/common/ClassicFontCheck.h"

#include "rules/Form2.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>

#include <set>

namespace tarvok::test {
namespace {

// The lone carriage return between the two sentences is part of the expected text.
constexpr std::string_view ComputerMoveText =
    "Sorry, diese Funktionalität ist noch nicht implementiert.\r"
    "Manuelle Züge: Doppelklick auf die gewünschte Würfelseite.";
constexpr std::string_view OptionsText = "Hier kann man irgendwann mal die Regeln einstellen.";

using Form1Window = WindowTest;

// mapTo needs client to be an ancestor of widget. The plain geometry would not do for the labels,
// which sit inside Frame1: Label1 is expected at (784, 72) here, but relative to the frame's
// corner at (744, 48) it is at (40, 24).
QRect inClient(QWidget* widget, QWidget* client) {
    return QRect(widget->mapTo(client, QPoint(0, 0)), widget->size());
}

// Null past the last entry, so that a missing entry fails the caller's assertion instead of
// indexing outside the list.
QAction* menuBarEntry(QMenuBar* bar, int index) {
    const QList<QAction*> entries = bar->actions();
    return index < entries.size() ? entries[index] : nullptr;
}

// Ending runs the event loop, as the program does, and expects it to stop.
int runUntilEnded(const std::function<void()>& end) {
    // Queued, not called: the zero timer fires only once exec() below is running. Called directly,
    // an end that quits the application would come before there is a loop to stop, and exec()
    // would then go on waiting.
    QTimer::singleShot(0, end);
    QTimer guard;
    guard.setSingleShot(true);
    // If end does not stop the loop, this does after five seconds. The code 99 lets callers, which
    // expect 0, tell the two apart. The guard is local, so leaving the function also stops its
    // timer.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(5000);
    return QApplication::exec();
}

// The menu bar is as high as the style and font make it (its size hint is a
// pixel short under the windows style); the client area's place is fixed.
// Run at scale factors 1, 1.5 and 2 by CTest.
TEST(Form1Placement, OpensWithItsClientAreaAt76By120InEveryStyle) {
    const QStringList styles = QStyleFactory::keys();
    ASSERT_TRUE(styles.contains(QStringLiteral("Fusion"), Qt::CaseInsensitive));
    ASSERT_TRUE(styles.contains(QStringLiteral("Windows"), Qt::CaseInsensitive));
    const QString original = QApplication::style()->name();
    for (const QString& style : styles) {
        SCOPED_TRACE(style.toStdString());
        QApplication::setStyle(style);
        // A new form for each style, built after the style is set, so that its menu bar is
        // measured in that style from the start. The dialogs are declared first and so outlive the
        // form that was given them.
        ScriptedDialogs dialogs;
        Form1 form(dialogs);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        const QWidget* client = form.centralWidget();
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Tarvok"));
        EXPECT_EQ(client->mapToGlobal(QPoint(0, 0)), QPoint(76, 120));
        EXPECT_EQ(client->size(), QSize(877, 597));
        // The client area begins right under the menu bar. QRect's bottom() is the last row
        // inside, hence the 1: a bar 22 rows high has its bottom at 21, and the client area starts
        // at 22.
        EXPECT_EQ(client->y(), form.menuBar()->geometry().bottom() + 1);
    }
    // The style belongs to the whole application, so it is put back for the tests that follow in
    // the same process.
    QApplication::setStyle(original);
}

TEST_F(Form1Window, KeepsEveryControlInPlaceWhenResized) {
    // QWIDGETSIZE_MAX is Qt's value for no limit: the window may be enlarged at will.
    EXPECT_EQ(form.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    const QRect before = inClient(control("Exit"), client());
    form.resize(1200, 800);
    QApplication::processEvents();
    EXPECT_EQ(form.size(), QSize(1200, 800));
    EXPECT_EQ(inClient(control("Exit"), client()), before);
    // Now the window is narrower than the button's left edge at 744. The button lies wholly
    // outside the visible part and must still not be moved.
    form.resize(500, 300);
    QApplication::processEvents();
    EXPECT_EQ(form.size(), QSize(500, 300));
    EXPECT_EQ(inClient(control("Exit"), client()), before);
}

TEST_F(Form1Window, PlacesEveryControlWithItsTextAndState) {
    struct Expected {
        const char* name;
        const char* type;
        QString text;
        QRect rect;
        bool enabled;
    };
    // Places are x, y, width and height in client coordinates, also for the labels inside the
    // frame. The radio buttons carry no text, as the labels beside them name the sides, and they
    // are disabled because they only show whose turn it is.
    const Expected controls[] = {
        {"Frame1", "QGroupBox", QStringLiteral("Am Zug"), {744, 48, 105, 81}, true},
        {"Label1", "QLabel", QStringLiteral("Weiß"), {784, 72, 49, 17}, true},
        {"Label2", "QLabel", QStringLiteral("Schwarz"), {784, 96, 57, 17}, true},
        {"Option1", "QRadioButton", QString(), {760, 64, 17, 33}, false},
        {"Option2", "QRadioButton", QString(), {760, 88, 17, 33}, false},
        {"New", "QPushButton", QStringLiteral("&Neues Spiel"), {744, 144, 105, 41}, true},
        {"Move", "QPushButton", QStringLiteral("Computer-&Zug"), {744, 200, 105, 41}, true},
        {"Exit", "QPushButton", QStringLiteral("&Ende"), {744, 256, 105, 41}, true},
    };
    for (const Expected& e : controls) {
        SCOPED_TRACE(e.name);
        QWidget* widget = control(e.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->inherits(e.type));
        EXPECT_EQ(inClient(widget, client()), e.rect);
        EXPECT_EQ(widget->isEnabled(), e.enabled);
        EXPECT_TRUE(widget->isVisible());
        QString text;
        // These classes share no accessor for their text. QAbstractButton covers both the radio
        // buttons and the push buttons.
        if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            text = frame->title();
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
        }
        EXPECT_EQ(text, e.text);
    }
    EXPECT_EQ(control("Label1")->parentWidget(), control("Frame1"));
    EXPECT_EQ(control("Label2")->parentWidget(), control("Frame1"));
    for (const char* name : {"Option1", "Option2"}) {
        EXPECT_FALSE(control<QRadioButton>(name)->isChecked()) << name;
        // Set by the program one by one: neither holds the other off.
        const QButtonGroup* group = control<QRadioButton>(name)->group();
        // The group has to exist: without one, radio buttons under the same parent exclude each
        // other by default. In an exclusive set a checked button could not be cleared on its own.
        EXPECT_TRUE(group && !group->exclusive()) << name;
    }
    for (const char* name : {"New", "Move", "Exit"}) {
        EXPECT_FALSE(control<QPushButton>(name)->isDefault()) << name;
        EXPECT_FALSE(control<QPushButton>(name)->autoDefault()) << name;
    }
}

TEST_F(Form1Window, SetsTheLabelsInMsSansSerif) {
    for (const char* name : {"Label1", "Label2"}) {
        SCOPED_TRACE(name);
        expectClassicFont(control(name)->font());
    }
    // The buttons keep the application's font for their class; the labels' font must not spread to
    // them.
    EXPECT_EQ(control("New")->font(), QApplication::font(control("New")));
}

// Of the controls only the three buttons take the focus; the board takes
// its place in the round after them.
TEST_F(Form1Window, GivesTheFocusToNewAndTabsThroughTheButtonsToTheBoard) {
    // Without an active window QApplication::focusWidget() is null, and there would be nothing to
    // compare or to send keys to.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(QApplication::focusWidget(), control("New"));

    QWidget* board = client();
    const std::pair<Qt::Key, QWidget*> tabs[] = {{Qt::Key_Tab, control("Move")},
                                                 {Qt::Key_Tab, control("Exit")},
                                                 {Qt::Key_Tab, board},
                                                 {Qt::Key_Tab, control("New")},
                                                 {Qt::Key_Backtab, board},
                                                 {Qt::Key_Backtab, control("Exit")},
                                                 {Qt::Key_Backtab, control("Move")}};
    for (const auto& [key, next] : tabs) {
        // Each key goes to the widget that the one before has reached, so the order of the table
        // matters: once forward round to New, then back past the board to Move.
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(QApplication::focusWidget(), next)
            << "expected " << (next == board ? "the board" : next->objectName().toStdString());
    }

    // The full order, the controls that never take the focus included.
    const char* chain[] = {"New",     "Move",   "Exit",   "Option1",
                           "Option2", "Frame1", "Label1", "Label2"};
    // Tab passes over disabled widgets and those without a focus policy, so this order is read
    // from Qt's focus chain instead, which holds them all. Seven neighbouring pairs are compared.
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i) {
        QWidget* next = control(chain[i])->nextInFocusChain();
        // Passes over only widgets that have no name and refuse the focus. A nameless one that
        // accepts it ends the search and fails the comparison.
        while (next && next->focusPolicy() == Qt::NoFocus && next->objectName().isEmpty()) {
            next = next->nextInFocusChain(); // unnamed parts of the controls
        }
        EXPECT_EQ(next, control(chain[i + 1])) << chain[i] << " is followed by the wrong widget";
    }
}

// Return and the keypad's Enter press the focused button as Space does,
// while no button becomes the default (checked with the controls above).
TEST_F(Form1Window, ReturnAndEnterPressTheFocusedButton) {
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_Enter, Qt::KeypadModifier},
    };
    for (const auto& [key, modifiers] : keys) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        // The key and its modifiers are captured by initialisers because a C++17 lambda cannot
        // capture structured bindings by name. An ASSERT in here leaves only the lambda, not the
        // test.
        const auto press = [&, key = key, modifiers = modifiers](const char* name) {
            control(name)->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), control(name));
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        };
        // Needed from the second key on: Exit, at the end of the round before, has hidden the
        // window.
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        dialogs.shown.clear();
        form.redraws = 0;

        // White's number first, then black's; they must be waiting before New is pressed, since
        // the new game draws them.
        random.push({startingNumber(3), startingNumber(5)});
        press("New");
        EXPECT_EQ(form.redraws, 1);
        EXPECT_EQ(state().BlackCount, 1);

        press("Move");
        EXPECT_EQ(dialogs.shown, EventLog{plain(ComputerMoveText)});

        // Exit is pressed from inside the event loop, as only a running loop can be ended.
        EXPECT_EQ(runUntilEnded([&] { press("Exit"); }), 0);
        EXPECT_FALSE(form.isVisible());
    }
}

TEST_F(Form1Window, HoldingReturnDoesNotRepeatTheCommand) {
    // The last argument marks the press as an auto-repeat, as a key held down sends after its
    // first press. Move is a good button to try, for its message would be logged if the command
    // ran.
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(control("Move"), &repeated);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Form1Window, OffersTheMenusWithTheirEntries) {
    QMenuBar* bar = form.menuBar();
    // A native bar, as on macOS, would lie outside the window, and the client area's place is
    // checked against a bar inside it.
    EXPECT_FALSE(bar->isNativeMenuBar());
    ASSERT_EQ(bar->actions().size(), 3);

    struct Entry {
        const char* name;
        QString text;
    };
    // The number of entries is asserted before the loop, which keeps the index into actions() in
    // range. A failed ASSERT ends the check of this menu only; the next call still runs.
    const auto expectMenu = [&](int index, const char* name, const QString& title,
                                std::initializer_list<Entry> entries) {
        SCOPED_TRACE(name);
        QAction* entry = menuBarEntry(bar, index);
        ASSERT_NE(entry, nullptr);
        QMenu* menu = entry->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), QString::fromLatin1(name));
        EXPECT_EQ(menu->title(), title);
        ASSERT_EQ(menu->actions().size(), qsizetype(entries.size()));
        int i = 0;
        for (const Entry& e : entries) {
            QAction* action = menu->actions()[i++];
            EXPECT_EQ(action->objectName(), QString::fromLatin1(e.name));
            EXPECT_EQ(action->text(), e.text);
            EXPECT_TRUE(action->isEnabled()) << e.name;
            EXPECT_TRUE(action->shortcut().isEmpty()) << e.name;
        }
    };
    expectMenu(0, "File", QStringLiteral("&Datei"),
               {{"NewGame", QStringLiteral("&Neues Spiel")},
                {"Load", QStringLiteral("Spiel &laden")},
                {"Save", QStringLiteral("Spiel &speichern")},
                {"End", QStringLiteral("&Ende")}});
    expectMenu(2, "Help", QStringLiteral("&Hilfe"),
               {{"Rules", QStringLiteral("&Regeln")}, {"About", QStringLiteral("Über &Tarvok")}});

    // Optionen is a command of its own, not a menu.
    QAction* options = menuBarEntry(bar, 1);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->objectName(), QStringLiteral("Options"));
    EXPECT_EQ(options->text(), QStringLiteral("&Optionen"));
    EXPECT_EQ(options->menu(), nullptr);
    EXPECT_TRUE(options->isEnabled());
}

TEST_F(Form1Window, AnswersThePlaceholdersWithTheirMessagesAndChangesNothing) {
    const GameState before = state();
    clickButton("Move");
    control<QAction>("Load")->trigger();
    control<QAction>("Save")->trigger();
    control<QAction>("Options")->trigger();

    // In the order of the four commands above: Load and Save give the same text, so it must appear
    // twice.
    const EventLog expected = {plain(ComputerMoveText), plain(NotImplemented),
                               plain(NotImplemented), plain(OptionsText)};
    EXPECT_EQ(dialogs.shown, expected);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(form.redraws, 0);
    // No game has been started, so neither side is marked as the one to move.
    EXPECT_FALSE(control<QRadioButton>("Option1")->isChecked());
    EXPECT_FALSE(control<QRadioButton>("Option2")->isChecked());
}

TEST_F(Form1Window, AboutDoesNothing) {
    const GameState before = state();
    control<QAction>("About")->trigger();
    // Gives a window opened by a queued call the chance to appear before the checks.
    QApplication::processEvents();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(form.redraws, 0);
    EXPECT_EQ(state(), before);
}

TEST_F(Form1Window, NewGameThrowsTheDiceAndRedraws) {
    newGame(3, 5);
    EXPECT_EQ(form.redraws, 1);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(state().WhiteCount, 1);
    EXPECT_EQ(state().BlackCount, 1);
    // The dice of a side are counted from 1, and the number drawn is read from the south face.
    EXPECT_EQ(state().WhiteDice[1].Faces[Face::South], 3);
    EXPECT_EQ(state().BlackDice[1].Faces[Face::South], 5);
    // Black's number is higher: black begins.
    EXPECT_EQ(state().SideToMove, Side::Black);
    EXPECT_FALSE(control<QRadioButton>("Option1")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("Option2")->isChecked());
}

TEST_F(Form1Window, NewAndNewGameStartTheSameFreshGameInTheMiddleOfOne) {
    // With equal numbers white begins, as the checks below expect.
    newGame(4, 4);
    const GameState fresh = state();
    const QImage freshPicture = clientPicture(form);
    EXPECT_EQ(fresh.SideToMove, Side::White);
    EXPECT_TRUE(control<QRadioButton>("Option1")->isChecked());

    // From the centre of the top face at y = 536, 33 pixels up is the outermost row of the north
    // face. The face span is 22 here, so the top face reaches 11 rows up and the north face the
    // next 22: 11 + 22 = 33.
    doubleClick({89, 536 - 33}); // white's north face: a move
    ASSERT_NE(state(), fresh);

    dialogs.shown.clear();
    // The same numbers as for the first game, so the whole state and picture can be compared and
    // anything left over from the move would show.
    random.push({startingNumber(4), startingNumber(4)});
    control<QAction>("NewGame")->trigger();
    EXPECT_EQ(state(), fresh);
    EXPECT_EQ(clientPicture(form), freshPicture);
    EXPECT_TRUE(control<QRadioButton>("Option1")->isChecked());
    EXPECT_FALSE(control<QRadioButton>("Option2")->isChecked());
    EXPECT_TRUE(dialogs.shown.empty()) << "a new game asks nothing";
}

TEST_F(Form1Window, ShowsTheRulesModallyAndRedrawsAfterwards) {
    newGame(3, 5);
    const QImage withDice = clientPicture(form);
    // newGame has already redrawn once; from here on only the redraws of the Rules command count.
    form.redraws = 0;

    bool opened = false;
    // Set up before the trigger, which does not return until the rules window is closed. The
    // handler must therefore close it, and opened stays false if no window, or one of another
    // class, came up.
    onNextModal([&](QWidget* modal) {
        opened = qobject_cast<Form2*>(modal) != nullptr;
        EXPECT_TRUE(modal->isModal());
        EXPECT_EQ(modal->parentWidget(), &form);
        EXPECT_EQ(form.redraws, 0) << "redrawn before the rules window closed";
        modal->close();
    });
    control<QAction>("Rules")->trigger();

    EXPECT_TRUE(opened);
    EXPECT_EQ(form.redraws, 1);
    EXPECT_EQ(clientPicture(form), withDice);
}

TEST_F(Form1Window, ShowsTheRulesBeforeAnyGameAndLeavesTheBoardEmpty) {
    const QImage empty = clientPicture(form);
    onNextModal([](QWidget* modal) { modal->close(); });
    control<QAction>("Rules")->trigger();
    // The redraw after the rules is made without a game too; it just has no dice to draw.
    EXPECT_EQ(form.redraws, 1);
    EXPECT_EQ(clientPicture(form), empty);
    EXPECT_FALSE(control<QRadioButton>("Option1")->isChecked());
    EXPECT_FALSE(control<QRadioButton>("Option2")->isChecked());
}

TEST_F(Form1Window, TakesTheFaceSizeFromThePenWidthOfTheLastDrawing) {
    EXPECT_EQ(form.penWidth(), 1);
    // The point is 6 pixels right of the centre of A1's top face at (89, 56). With pen width 2 the
    // face spans 22 and reaches 11 pixels to each side, so the same point is on top after the dice
    // are drawn. With pen width 1 the top face ends before it.
    EXPECT_EQ(form.FaceAtPoint(95, 56).face, Face::East);
    newGame(3, 5);
    EXPECT_EQ(form.penWidth(), 2);
    EXPECT_EQ(form.FaceAtPoint(95, 56).face, Face::Top);
}

TEST(Form1OwnRandomSource, DrawsOnlyStartingNumbersTwoToFive) {
    ScriptedDialogs dialogs;
    Form1 form(dialogs); // seeded from the clock
    std::set<int> numbers;
    // 400 numbers in all. The comparison below works both ways: a number outside 2 to 5 fails it,
    // and so does one of the four that never comes up, which is next to impossible in so many even
    // draws.
    for (int game = 0; game < 200; ++game) {
        form.findChild<QAction*>(QStringLiteral("NewGame"))->trigger();
        numbers.insert(form.game().state().WhiteDice[1].Faces[Face::South]);
        numbers.insert(form.game().state().BlackDice[1].Faces[Face::South]);
    }
    EXPECT_EQ(numbers, (std::set<int>{2, 3, 4, 5}));
}

TEST_F(Form1Window, EndsAtOnceOnExitEndOrClose) {
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"Exit", [this] { clickButton("Exit"); }},
        {"End", [this] { control<QAction>("End")->trigger(); }},
        {"close", [this] { form.close(); }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        // Each way of ending leaves the window hidden, so it is shown again for the next.
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        // Ends in the middle of a game, where a question about giving it up would be logged in
        // dialogs.
        newGame(3, 5);
        EXPECT_EQ(runUntilEnded(end), 0);
        EXPECT_FALSE(form.isVisible());
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

// A command that is still running (here: its message box is open) drops
// what arrives meanwhile, whichever way it comes in.
TEST_F(Form1Window, DropsInputWhileACommandRuns) {
    newGame(3, 5);
    const GameState before = state();
    form.redraws = 0;
    const NoModalWindow noRulesWindow;
    // Runs while the message box of the outer Move is open, so each of these calls reaches the
    // form in the middle of a command.
    dialogs.during = [&] {
        clickButton("New");
        control<QAction>("NewGame")->trigger();
        clickButton("Move");
        control<QAction>("Options")->trigger();
        doubleClick({665, 78}); // black's south face: a legal move
        control<QAction>("Rules")->trigger();
        form.close();
    };
    clickButton("Move");

    // One message only, the outer one: the inner Move and Options would each have added theirs.
    EXPECT_EQ(dialogs.shown, EventLog{plain(ComputerMoveText)});
    EXPECT_EQ(state(), before);
    EXPECT_EQ(form.redraws, 0);
    EXPECT_TRUE(form.isVisible());

    // Once the command has ended, input is taken again.
    doubleClick({665, 78});
    // The same double-click that was dropped above now plays, which also proves that it was a
    // legal move and was not ignored for some other reason.
    EXPECT_NE(state(), before);
}

TEST_F(Form1Window, DropsInputWhileAMoveShowsItsMessage) {
    newGame(3, 5);
    const GameState before = state();
    // Either input would change the state if it were taken: New by starting another game, the
    // double-click by moving black's die.
    dialogs.during = [&] {
        clickButton("New");
        doubleClick({665, 78});
    };
    doubleClick({89, 536}); // white's die, black to move: refused
    EXPECT_EQ(dialogs.shown, EventLog{info(NotYourTurn)});
    EXPECT_EQ(state(), before);
}

TEST_F(Form1Window, DropsInputWhileTheRulesWindowIsOpen) {
    onNextModal([&](QWidget* modal) {
        // Past the modal block, straight to the handlers.
        control<QPushButton>("New")->click();
        // The centre of A1's top face. Before any game a double-click there is answered with
        // NoDieHere, so the empty log below shows that the handler dropped it.
        QMouseEvent dblClick(QEvent::MouseButtonDblClick, QPointF(89, 56),
                             client()->mapToGlobal(QPointF(89, 56)), Qt::LeftButton, Qt::LeftButton,
                             Qt::NoModifier);
        QApplication::sendEvent(client(), &dblClick);
        modal->close();
    });
    control<QAction>("Rules")->trigger();
    EXPECT_EQ(state().WhiteCount, 0);
    EXPECT_TRUE(dialogs.shown.empty());
    // The one redraw is that of the Rules command itself; New and the double-click would have
    // added their own.
    EXPECT_EQ(form.redraws, 1);
}

} // namespace
} // namespace tarvok::test
