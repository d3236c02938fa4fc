#pragma once

// A window whose redraws can be counted, and helpers for modal windows,
// positions and pictures.

#include "game/Dialogs.h"
#include "game/Game.h"
#include "game/Notation.h"
#include "tests/common/ChosenRandom.h"
#include "tests/common/Printers.h"
#include "tests/common/ScriptedDialogs.h"
#include "tests/common/Texts.h"
#include "ui/BoardSurface.h"
#include "ui/Form1.h"

#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QImage>
#include <QPushButton>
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

// Texts in failure messages as they read, not as arrays of characters.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace tarvok::test {

// Random values that give a starting number: the integer part of 4r + 2.
inline double startingNumber(int number) {
    return (number - 2) / 4.0;
}

// The start nodes: white's, bottom left, and black's, top right.
constexpr Node G1{1, 7};
constexpr Node A7{7, 1};

// Puts the position on the board as the game's own, draws it and tells the
// board, as a command that changed it would.
inline void showPosition(Form1& form, const GameState& position) {
    static_cast<GameState&>(form.game()) = position;
    form.RedrawBoard();
    static_cast<BoardSurface*>(form.centralWidget())->tellGameChanged();
}
inline void showPosition(Form1& form, std::string_view text, std::int16_t side = White) {
    std::optional<GameState> position = parsePosition(text);
    ASSERT_TRUE(position.has_value()) << text;
    position->SideToMove = side;
    showPosition(form, *position);
}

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
    void ShowSideToMove(std::int16_t) override {}
};
struct RulesAlone {
    explicit RulesAlone(const GameState& start = {}) { static_cast<GameState&>(game) = start; }
    NullView view;
    ScriptedDialogs dialogs = windowDialogs();
    Game game{view, dialogs, [] { return 0.0; }};
};

class CountingForm1 : public Form1 {
public:
    using Form1::Form1;
    void RedrawBoard() override {
        ++redraws;
        Form1::RedrawBoard();
    }
    int redraws = 0;
};

// Runs action on the next modal window once it is open, and makes sure the
// test fails rather than hangs when no window opens or the action leaves it
// open.
inline void onNextModal(std::function<void(QWidget*)> action, int guardMs = 5000) {
    auto* poll = new QTimer;
    const QDeadlineTimer deadline(guardMs);
    QObject::connect(poll, &QTimer::timeout, [poll, deadline, action, guardMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && !deadline.hasExpired()) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        if (!modal) {
            ADD_FAILURE() << "no modal window opened";
            return;
        }
        QTimer::singleShot(guardMs, modal, [modal] {
            ADD_FAILURE() << "the modal window was left open";
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->done(0);
            } else {
                modal->close();
            }
        });
        action(modal);
    });
    poll->start(5);
}

// Closes, and fails on, any modal window that opens while it lives, so that
// a window opened by mistake cannot hang the test.
class NoModalWindow {
public:
    NoModalWindow() {
        QObject::connect(&m_poll, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "a modal window opened: " << modal->metaObject()->className();
                modal->close();
            }
        });
        m_poll.start(5);
    }

private:
    QTimer m_poll;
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

    // A new game through the New button with these starting numbers.
    void newGame(int white, int black) {
        random.push({startingNumber(white), startingNumber(black)});
        clickButton("New");
    }

    GameState state() const { return form.game(); }

    void showPosition(const GameState& position) { test::showPosition(form, position); }
    void showPosition(std::string_view text, std::int16_t side = White) {
        test::showPosition(form, text, side);
    }

    ScriptedDialogs dialogs = windowDialogs();
    ChosenRandom random;
    CountingForm1 form{dialogs, random.source()};
};

} // namespace tarvok::test
