#pragma once

// A window whose redraws can be counted, and helpers for modal windows,
// positions and pictures.

#include "game/Dialogs.h"
#include "game/Game.h"
#include "game/Notation.h"
#include "tests/common/ChosenRandom.h"
#include "tests/common/Modal.h"
#include "tests/common/Printers.h"
#include "tests/common/ScriptedDialogs.h"
#include "tests/common/Texts.h"
#include "window/BoardSurface.h"
#include "window/Form1.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QDialog>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QRegion>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstddef>
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvok::test {

// Random values that give a starting number: the integer part of 4r + 2.
inline double startingNumber(int number) {
    return (number - 2) / 4.0;
}

// The start nodes: white's, bottom left, and black's, top right.
constexpr Node G1{1, 7};
constexpr Node A7{7, 1};

// Puts the position on the board as the game's own, as a load would: drawn,
// its side to move shown, and told as a change of the game.
inline void showPosition(Form1& form, const GameState& position) {
    ASSERT_TRUE(form.session().setPosition(position)) << formatPosition(position);
}
inline void showPosition(Form1& form, std::string_view text, Side side = Side::White) {
    std::optional<GameState> position = parsePosition(text);
    ASSERT_TRUE(position.has_value()) << text;
    position->SideToMove = side;
    showPosition(form, *position);
}

// Two starting dice, white's on G1 (faces 1, 4, 5, 3, 2) and black's on A7
// (1, 5, 3, 2, 4): every face of the side to move moves, and white's north
// face (4) lands on C1.
constexpr std::string_view StartingDice = "..... ..... ..... ..... ..... ..... B1532\n"
                                          "..... ..... ..... ..... ..... ..... .....\n"
                                          "..... ..... ..... ..... ..... ..... .....\n"
                                          "..... ..... ..... ..... ..... ..... .....\n"
                                          "..... ..... ..... ..... ..... ..... .....\n"
                                          "..... ..... ..... ..... ..... ..... .....\n"
                                          "W1453 ..... ..... ..... ..... ..... .....";

// White on G2 lands on G1 with 1 on top: a new die. Black's C1 then fills
// C3, the last free target of its D4 die (G4, D2, C3): an exchange. The
// dice in the tree's order: D2, C1, G2, D4, G4.
constexpr std::string_view NewDieThenExchange = "..... ..... ..... ..... ..... ..... .....\n"
                                                "..... ..... ..... ..... ..... ..... .....\n"
                                                "B6423 ..... ..... ..... ..... ..... .....\n"
                                                "..... W1453 ..... B1453 ..... ..... .....\n"
                                                "..... ..... ..... ..... ..... ..... .....\n"
                                                "..... ..... ..... ..... ..... ..... .....\n"
                                                "..... W4265 ..... W1453 ..... ..... .....\n";

// What the window announces now, as a screen reader reads it: the label
// inside the notification.
inline QString announced(Form1& form) {
    QAccessibleInterface* notification =
        QAccessible::queryAccessibleInterface(form.findChild<QWidget*>("Announcement"));
    return notification && notification->childCount() == 1
               ? notification->child(0)->text(QAccessible::Name)
               : QString();
}

// Boxes as a window test scripts them: a question that the test queued no
// answer for is answered No, as a player who declines would.
inline ScriptedDialogs windowDialogs() {
    ScriptedDialogs dialogs;
    dialogs.fallback = [](AskButtons) { return Answer::No; };
    return dialogs;
}

// The rules alone, without a window: the same move made by them, to compare
// with what the window did.
class NullView : public GameView {
public:
    void RedrawBoard() override {}
    void ShowSideToMove(Side) override {}
};
struct RulesAlone {
    explicit RulesAlone(const GameState& start = {}) { EXPECT_TRUE(game.setPosition(start)); }
    NullView view;
    ScriptedDialogs dialogs = windowDialogs();
    Game game{view, dialogs, [] { return 0.0; }};
};

// Counts the redraws that the session asks the window for: every redraw
// of the window's own commands and of the rules.
class CountingForm1 : public Form1 {
public:
    CountingForm1(Dialogs& dialogs, RandomSource random) : Form1(dialogs, std::move(random)) {
        QObject::connect(&session(), &GameSession::redrawDue, this, [this] { ++redraws; });
    }
    int redraws = 0;
};

// Gathers the areas a widget is asked to paint.
class PaintRecorder : public QObject {
public:
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

// The client area as the user sees it, in logical pixels.
inline QImage clientPicture(Form1& form, qreal devicePixelRatio = 1.0) {
    QWidget* client = form.centralWidget();
    QImage image(client->size() * devicePixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::magenta);
    client->render(&image);
    return image;
}

// The main window, shown, with scripted boxes and chosen starting numbers.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    QWidget* client() { return form.centralWidget(); }
    BoardSurface* boardSurface() { return static_cast<BoardSurface*>(client()); }

    // The window active, with the keyboard on the New button, as a player
    // finds it. The offscreen platform leaves that to the test.
    void activate() {
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        control("New")->setFocus();
    }

    template <typename W = QWidget> W* control(const char* name) {
        W* found = form.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    void clickButton(const char* name) {
        QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton);
    }

    void doubleClick(QPoint point) { QTest::mouseDClick(client(), Qt::LeftButton, {}, point); }

    // A key to whatever has the focus.
    void key(QKeyCombination combo) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), combo.key(), combo.keyboardModifiers());
    }

    // From the New button onto the board, then by the arrows to the face.
    void focusOn(Node node, Face face) {
        control("New")->setFocus();
        key(Qt::Key_F6);
        ASSERT_TRUE(boardSurface()->focusedFace());
        for (int i = 0; i < 2 * SlotsPerSide && boardSurface()->focusedFace()->node != node; ++i) {
            key(Qt::Key_Right);
        }
        for (int i = 0; i < 5 && boardSurface()->focusedFace()->face != face; ++i) {
            key(Qt::Key_Down);
        }
        ASSERT_EQ(boardSurface()->focusedFace(), (FocusedFace{node, face}));
    }

    // The platform's pointer is what the window reads when a command ends;
    // the move itself is sent straight to the board, since the platform's
    // own report goes astray after a QTest double-click.
    void movePointer(QPoint point) {
        const QPoint global = client()->mapToGlobal(point);
        QCursor::setPos(global);
        QMouseEvent move(QEvent::MouseMove, point, global, Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(client(), &move);
    }

    // A new game through the New button with these starting numbers.
    void newGame(int white, int black) {
        random.push({startingNumber(white), startingNumber(black)});
        clickButton("New");
    }

    GameState state() const { return form.game().state(); }

    void showPosition(const GameState& position) { test::showPosition(form, position); }
    void showPosition(std::string_view text, Side side = Side::White) {
        test::showPosition(form, text, side);
    }

    ScriptedDialogs dialogs = windowDialogs();
    ChosenRandom random;
    CountingForm1 form{dialogs, random.source()};
};

} // namespace tarvok::test
