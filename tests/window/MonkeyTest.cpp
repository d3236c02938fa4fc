// A seeded monkey on the real main window with the real message boxes:
// double-clicks on die faces read from the game state (most of them), on
// random points, clicks on the controls, keys with and without Alt and the
// menu commands. Every box it opens is answered by a timer with a random
// button or Escape, and the rules window is closed from its title bar. After
// every event the state must be consistent, no window left open, and the
// picture must show exactly the dice of the state.
//
//   test_monkey --seed=N --events=N

#include "DicePixels.h"
#include "board/Grid.h"
#include "game/Game.h"
#include "platform/QtDialogs.h"
#include "tests/common/Dice.h"
#include "tests/common/Printers.h"
#include "window/BoardSurface.h"
#include "window/Form1.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace tarvok::test {
namespace {

struct Options {
    std::uint64_t seed = 1;
    int events = 3000;
} options;

// What the run reached; printed at the end.
struct Reached {
    int events = 0;
    int games = 0;
    int moves = 0;
    int refusals = 0;
    int offers = 0;
    int diceBroughtIn = 0;
    int exchanges = 0;
    int wins = 0;
    int crowdedEvents = 0; // events that ended with 10 or more dice on the board
    int mostDice = 0;
    int rulesWindows = 0;
    int boxes = 0;
    int escapes = 0;
    int keys = 0;
    int boardKeys = 0;  // keys on the board, after F6
    int movesByKey = 0; // moves played by Space or Enter on a face
    int menuCommands = 0;
    int closesRefused = 0; // Exit and End, which the monkey keeps from ending the run
    int delayedClicks = 0; // buttons clicked by their access key, which clicks them late
    friend bool operator==(const Reached&, const Reached&) = default;
};

constexpr int CrowdedDice = 10;
// The middle of each place a pip can take on a face, from its corner.
std::vector<QPoint> pipMiddles() {
    std::vector<QPoint> middles;
    for (int value : {1, 6}) {
        for (const QPoint& pip : pipsOf(value)) {
            middles.push_back(pip + QPoint(1, 1));
        }
    }
    return middles;
}

// Says what of a face at corner differs from a face of this value in these
// colours; empty when it matches. The keyboard's ring round a face beside it
// may lie on its outer three rows, and is the ring's tests' to judge.
std::string faceMismatch(const QImage& picture, QPoint corner, int value, DieColours colours) {
    const auto pixel = [&picture](int x, int y) { return picture.pixel(x, y); };
    if (const std::optional<QPoint> wrong = firstWrongPixel(pixel, corner, value, colours, 3)) {
        return "the face of a " + std::to_string(value) + " differs at (" +
               std::to_string(wrong->x()) + ", " + std::to_string(wrong->y()) + ") of its square";
    }
    return {};
}

class Monkey {
public:
    explicit Monkey(std::uint64_t seed)
        : m_seed(seed), m_rng(seed), m_dice(seed ^ 0x9e3779b97f4a7c15ULL) {
        m_dialogs.setParentWidget(&m_form);
        m_form.installEventFilter(&m_closeGuard);
        m_form.show();
        // Active, so that its shortcuts (Alt and a letter) take keys.
        QApplication::setActiveWindow(&m_form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_form));
        QObject::connect(&m_answerer, &QTimer::timeout, [this] { answerModal(); });
        m_answerer.start(0);
    }

    // Returns false at the first fault, after reporting it. A pause after
    // every event plays the session as a slower machine would.
    bool run(int events, std::chrono::milliseconds pause = {}) {
        for (int i = 0; i < events; ++i) {
            m_event = i;
            const GameState before = m_form.game().state();
            m_byKey = false;
            const Kind kind = step();
            if (!awaitAnimatedClicks()) {
                return fail("a button's click is still to come, in a later event", before);
            }
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(pause);
            ++reached.events;
            if (!check(before, kind)) {
                return false;
            }
        }
        return true;
    }

    const GameState& game() const { return m_form.game().state(); }

    Reached reached;

private:
    enum class Kind { DieFace, Other, NewGame };

    // The close of the main window would end the program; the monkey counts
    // it and keeps the window, so that it can go on playing.
    class CloseGuard : public QObject {
    public:
        explicit CloseGuard(Reached& reached) : m_reached(reached) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Close) {
                ++m_reached.closesRefused;
                event->ignore();
                return true;
            }
            return QObject::eventFilter(watched, event);
        }

    private:
        Reached& m_reached;
    };

    // A button's access key clicks it the animated way: the button shows
    // pressed, and a timer clicks it about 100 ms later. Waiting for that
    // click here makes what it does part of the event that pressed the key,
    // at any speed of the machine, so that a seed replays one session.
    // False if a click is still to come.
    bool awaitAnimatedClicks() {
        const auto animating = [this] {
            return std::any_of(m_buttons.begin(), m_buttons.end(),
                               [](const QPushButton* button) { return button->isDown(); });
        };
        if (animating()) {
            ++reached.delayedClicks;
        }
        const QDeadlineTimer deadline(5000);
        while (animating() && !deadline.hasExpired()) {
            QTest::qWait(5);
        }
        return !animating();
    }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    bool chance(int percent) { return below(100) < percent; }

    QWidget* client() { return m_form.centralWidget(); }

    Kind step() {
        // New games only now and then: a board fills up over hundreds of
        // moves. A game where nothing moves any more is given up.
        if (!m_started || m_stalled > 40 || below(1000) < 3) {
            m_stalled = 0;
            return startNewGame();
        }
        const int pick = below(100);
        if (pick < 70) {
            return doubleClickDieFace();
        }
        if (pick < 74) {
            return boardKey();
        }
        if (pick < 80) {
            const QPoint p(below(grid::ClientWidth), below(grid::ClientHeight));
            const Qt::MouseButton button = chance(80) ? Qt::LeftButton : Qt::RightButton;
            if (chance(70)) {
                QTest::mouseDClick(client(), button, {}, p);
            } else {
                QTest::mouseClick(client(), button, {}, p);
            }
            return Kind::Other;
        }
        if (pick < 90) {
            pressKey();
            return Kind::Other;
        }
        if (pick < 97) {
            menuCommand();
            return Kind::Other;
        }
        const char* buttons[] = {"Move", "Exit"};
        QTest::mouseClick(m_form.findChild<QPushButton*>(buttons[below(2)]), Qt::LeftButton);
        return Kind::Other;
    }

    Kind startNewGame() {
        switch (below(3)) {
        case 0:
            QTest::mouseClick(m_form.findChild<QPushButton*>("New"), Qt::LeftButton);
            break;
        case 1:
            m_form.findChild<QAction*>("NewGame")->trigger();
            break;
        default:
            QTest::keyClick(&m_form, Qt::Key_N, Qt::AltModifier);
            break;
        }
        return Kind::NewGame;
    }

    // Mostly a die of the side to move, and half the time the move that
    // brings a new die in when there is one, so that boards fill up.
    Kind doubleClickDieFace() {
        const GameState& s = m_form.game().state();
        Side side = chance(90) ? s.SideToMove : opponent(s.SideToMove);
        if (s.count(side) == 0) {
            side = opponent(side);
        }
        if (s.count(side) == 0) {
            ++m_stalled;
            return startNewGame();
        }
        Node node = s.dice(side)[1 + below(s.count(side))].Pos;
        Face face = RulesOrder[below(5)];
        if (side == s.SideToMove && chance(90)) {
            offeringMove(s, node, face);
        }
        m_aimedAt = node;
        m_aimedFace = face;
        const QPoint corner = faceCorner(node, face);
        const QPoint inside = corner + QPoint(2 + below(19), 2 + below(19));
        QTest::mouseDClick(client(), Qt::LeftButton, {}, inside);
        return Kind::DieFace;
    }

    // Finds a move of the side to move that ends on a start node with 1 on
    // top, if there is one.
    void offeringMove(const GameState& s, Node& node, Face& face) {
        for (int slot = 1; slot <= s.count(s.SideToMove); ++slot) {
            const Die& d = s.dice(s.SideToMove)[slot];
            for (Face f : RulesOrder) {
                Die moved = d;
                moved.Pos = GameState::MoveTarget(d, f);
                GameState::TurnDie(moved, f);
                const bool onStart = moved.Pos == Node{7, 1} || moved.Pos == Node{1, 7};
                if (onStart && moved.top() == 1 && s.Board[moved.Pos] == Empty) {
                    node = d.Pos;
                    face = f;
                    return;
                }
            }
        }
    }

    // The keyboard on the board: F6 onto it from a button, then the keys
    // that move its focus and play. Space or Enter plays the focused face,
    // which is then checked like a double-click on it.
    Kind boardKey() {
        // As a desktop does once a box has closed: the window is active, so
        // that the keys reach it.
        if (!m_form.isActiveWindow()) {
            QApplication::setActiveWindow(&m_form);
        }
        auto* board = static_cast<BoardSurface*>(client());
        if (!board->hasFocus()) {
            m_buttons[below(int(m_buttons.size()))]->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6,
                            chance(50) ? Qt::ShiftModifier : Qt::NoModifier);
        }
        static const Qt::Key keys[] = {Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down,
                                       Qt::Key_Home,  Qt::Key_End,    Qt::Key_Space,  Qt::Key_Space,
                                       Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape, Qt::Key_F6};
        const Qt::Key key = keys[below(std::size(keys))];
        const std::optional<FocusedFace> face = board->focusedFace();
        ++reached.boardKeys;
        QTest::keyClick(QApplication::focusWidget(), key);
        if ((key == Qt::Key_Space || key == Qt::Key_Return) && face) {
            m_aimedAt = face->node;
            m_aimedFace = face->face;
            m_byKey = true;
            return Kind::DieFace;
        }
        return Kind::Other;
    }

    void pressKey() {
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        };
        static const Key keys[] = {
            {Qt::Key_N, Qt::AltModifier},     {Qt::Key_Z, Qt::AltModifier},
            {Qt::Key_E, Qt::AltModifier},     {Qt::Key_D, Qt::AltModifier},
            {Qt::Key_O, Qt::AltModifier},     {Qt::Key_H, Qt::AltModifier},
            {Qt::Key_X, Qt::AltModifier},     {Qt::Key_Tab, Qt::NoModifier},
            {Qt::Key_Space, Qt::NoModifier},  {Qt::Key_Return, Qt::NoModifier},
            {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_Left, Qt::NoModifier},
            {Qt::Key_Down, Qt::NoModifier},   {Qt::Key_F1, Qt::NoModifier},
            {Qt::Key_A, Qt::NoModifier},      {Qt::Key_Alt, Qt::NoModifier},
        };
        const Key& k = keys[below(std::size(keys))];
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &m_form;
        QTest::keyClick(target, k.key, k.modifiers);
        ++reached.keys;
        // A menu opened by Alt: one key inside it, then it is closed.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            static const Qt::Key inMenu[] = {Qt::Key_N, Qt::Key_L, Qt::Key_S,    Qt::Key_E,
                                             Qt::Key_R, Qt::Key_T, Qt::Key_Down, Qt::Key_Return};
            QTest::keyClick(popup, inMenu[below(std::size(inMenu))]);
            QCoreApplication::processEvents();
        }
        while (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
    }

    void menuCommand() {
        static const char* actions[] = {"Load", "Save", "End", "Options", "Rules", "About"};
        m_form.findChild<QAction*>(actions[below(std::size(actions))])->trigger();
        ++reached.menuCommands;
    }

    // Runs inside the event loop of every box and of the rules window.
    void answerModal() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            ++reached.rulesWindows;
            if (chance(50)) {
                QTest::keyClick(modal, Qt::Key_Escape); // which it ignores
            }
            modal->close();
            return;
        }
        ++reached.boxes;
        const QString text = box->text();
        if (text.contains(QStringLiteral("ausgetauscht"))) {
            ++reached.exchanges;
        } else if (text.contains(QStringLiteral("gewonnen"))) {
            ++reached.wins;
        } else if (text.contains(QStringLiteral("einbringen"))) {
            ++reached.offers;
        } else if (text.startsWith(QStringLiteral("An der")) ||
                   text.startsWith(QStringLiteral("Der gewählte")) ||
                   text.startsWith(QStringLiteral("Das Zielfeld"))) {
            ++reached.refusals;
        }
        const QList<QAbstractButton*> buttons = box->buttons();
        if (text.contains(QStringLiteral("einbringen")) && chance(85)) {
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        } else if (chance(20)) {
            ++reached.escapes;
            QTest::keyClick(box, Qt::Key_Escape);
        } else {
            QTest::mouseClick(buttons[below(static_cast<int>(buttons.size()))], Qt::LeftButton);
        }
    }

    static bool isFreshStart(const GameState& s) {
        return s.WhiteCount == 1 && s.BlackCount == 1 && s.WhiteDice[1].Pos == Node{1, 7} &&
               s.BlackDice[1].Pos == Node{7, 1} && s.WhiteDice[1].top() == 1 &&
               s.BlackDice[1].top() == 1;
    }

    bool check(const GameState& before, Kind kind) {
        const GameState& after = m_form.game().state();
        std::string why;
        if (!after.isConsistent(&why)) {
            return fail("inconsistent state: " + why, before);
        }
        if (QWidget* modal = QApplication::activeModalWidget()) {
            return fail(std::string("a window was left open: ") + modal->metaObject()->className(),
                        before);
        }
        if (!m_form.isVisible()) {
            return fail("the main window closed", before);
        }
        const bool changed = !(after == before);
        if (kind != Kind::DieFace && isFreshStart(after) && (changed || kind == Kind::NewGame)) {
            m_started = true; // from here on, the turn indicator shows a side
            ++reached.games;
        } else if (kind == Kind::DieFace && changed) {
            // The face it aimed at names the move: the die lands where that
            // face points, turned that way, in either colour.
            Die aimed = dieOn(before, m_aimedAt).value_or(Die{});
            const Node target = GameState::MoveTarget(aimed, m_aimedFace);
            GameState::TurnDie(aimed, m_aimedFace);
            const std::optional<Die> landed = dieOn(after, target);
            if (!landed || landed->Faces != aimed.Faces) {
                return fail(m_byKey ? "the key played another move than the focused face's"
                                    : "the double-click played another move than the face's",
                            before);
            }
            ++reached.moves;
            reached.movesByKey += m_byKey ? 1 : 0;
            m_stalled = 0;
            const int broughtIn =
                after.WhiteCount + after.BlackCount - (before.WhiteCount + before.BlackCount);
            reached.diceBroughtIn += broughtIn;
        } else if (kind == Kind::DieFace) {
            ++m_stalled;
        }
        const int dice = after.WhiteCount + after.BlackCount;
        reached.mostDice = std::max(reached.mostDice, dice);
        reached.crowdedEvents += dice >= CrowdedDice ? 1 : 0;

        if (m_started) {
            const bool white = m_form.findChild<QRadioButton*>("Option1")->isChecked();
            const bool black = m_form.findChild<QRadioButton*>("Option2")->isChecked();
            if (white != (after.SideToMove == Side::White) ||
                black != (after.SideToMove == Side::Black)) {
                return fail("the turn indicator shows the wrong side", before);
            }
        }
        return checkPicture(before);
    }

    // Every node shows the die the state puts there, in its colours, with
    // every face's pips, or no die at all.
    bool checkPicture(const GameState& before) {
        // The board only: the controls lie to its right.
        const QRect board(0, 0, grid::NodeX + grid::ColumnPitch * BoardSize, grid::ClientHeight);
        QImage picture(board.size(), QImage::Format_RGB32);
        client()->render(&picture, {}, board);
        const GameState& s = m_form.game().state();
        for (std::int16_t row = 1; row <= BoardSize; ++row) {
            for (std::int16_t column = 1; column <= BoardSize; ++column) {
                const Node n{column, row};
                const std::optional<Side> side = s.Board.sideAt(n);
                const QPoint top = faceCorner(n, Face::Top);
                std::string mismatch;
                if (!side) {
                    // Light grey is a die's colour only, a white's fill or a
                    // black's pips: no line or mark has it.
                    static const std::vector<QPoint> middles = pipMiddles();
                    const bool anyGrey = std::any_of(middles.begin(), middles.end(), [&](QPoint p) {
                        return picture.pixel(top + p) == LightGreyRgb;
                    });
                    mismatch = anyGrey ? "a die where there is none" : "";
                } else {
                    const Die d = dieOn(s, n).value_or(Die{});
                    for (Face f : {Face::Top, Face::North, Face::East, Face::South, Face::West}) {
                        mismatch =
                            faceMismatch(picture, faceCorner(n, f), d.Faces[f], coloursOf(*side));
                        if (!mismatch.empty()) {
                            mismatch =
                                "face " + std::to_string(static_cast<int>(f)) + ": " + mismatch;
                            break;
                        }
                    }
                }
                if (!mismatch.empty()) {
                    const std::string name{static_cast<char>('A' + row - 1),
                                           static_cast<char>('0' + column)};
                    return fail("the picture at " + name + " disagrees with the state: " + mismatch,
                                before);
                }
            }
        }
        return true;
    }

    bool fail(const std::string& what, const GameState& before) {
        ADD_FAILURE() << what << " after event " << m_event << " of seed " << m_seed
                      << "\nbefore:\n"
                      << formatPosition(before) << "\nafter:\n"
                      << formatPosition(m_form.game().state());
        return false;
    }

    std::uint64_t m_seed;
    std::mt19937_64 m_rng;
    std::mt19937_64 m_dice; // the starting numbers, apart from the events
    QtDialogs m_dialogs;
    Form1 m_form{m_dialogs, [this] { return std::generate_canonical<double, 53>(m_dice) * 0.999; }};
    CloseGuard m_closeGuard{reached};
    const QList<QPushButton*> m_buttons = m_form.findChildren<QPushButton*>();
    QTimer m_answerer;
    int m_event = 0;
    bool m_started = false;
    int m_stalled = 0; // double-clicks since the last carried-out move
    Node m_aimedAt;    // the die and face of the last double-click on a die
    Face m_aimedFace = Face::Top;
    bool m_byKey = false; // the last event on a die was a key on the board
};

TEST(Monkey, PlaysWithoutAFaultAndReachesEveryFollowUp) {
    Monkey monkey(options.seed);
    const bool clean = monkey.run(options.events);
    const Reached& r = monkey.reached;
    std::cout << "seed " << options.seed << ": " << r.events << " events, " << r.games << " games, "
              << r.moves << " moves, " << r.refusals << " refusals, " << r.offers << " offers, "
              << r.diceBroughtIn << " dice brought in, " << r.exchanges << " exchanges, " << r.wins
              << " win messages, " << r.crowdedEvents << " events on a crowded board ("
              << CrowdedDice << "+ dice; most " << r.mostDice << "), " << r.boxes << " boxes ("
              << r.escapes << " by Escape), " << r.rulesWindows << " rules windows, " << r.keys
              << " keys, " << r.boardKeys << " keys on the board (" << r.movesByKey << " moves), "
              << r.menuCommands << " menu commands, " << r.closesRefused << " closes refused\n";
    ASSERT_TRUE(clean);
    if (options.events >= 2000) {
        EXPECT_GT(r.games, 1);
        EXPECT_GT(r.moves, options.events / 10);
        EXPECT_GT(r.diceBroughtIn, 0);
        EXPECT_GT(r.exchanges, 0);
        EXPECT_GT(r.wins, 0);
        EXPECT_GE(r.mostDice, CrowdedDice);
        EXPECT_GT(r.rulesWindows, 0);
        EXPECT_GT(r.movesByKey, 0);
    }
}

// The same seed replays the same session, on a fast machine and on a slow
// one: the same events, answers and position at the end. Seed 7 starts its
// first game by Alt+N, whose click Qt delays by a timer.
TEST(Monkey, ReplaysTheSameSessionFromTheSameSeedAtAnySpeed) {
    struct Session {
        bool clean;
        Reached reached;
        std::string position;
    };
    const auto play = [](std::chrono::milliseconds pause) {
        Monkey monkey(7);
        const bool clean = monkey.run(150, pause);
        return Session{clean, monkey.reached, formatPosition(monkey.game())};
    };
    const Session fast = play(std::chrono::milliseconds(0));
    const Session slow = play(std::chrono::milliseconds(5));
    ASSERT_GT(fast.reached.delayedClicks, 0) << "the session no longer shows what it is for";
    EXPECT_EQ(fast.clean, slow.clean);
    EXPECT_TRUE(fast.reached == slow.reached)
        << "moves " << fast.reached.moves << " / " << slow.reached.moves << ", boxes "
        << fast.reached.boxes << " / " << slow.reached.boxes << ", games " << fast.reached.games
        << " / " << slow.reached.games;
    EXPECT_EQ(fast.position, slow.position);
}

} // namespace
} // namespace tarvok::test

int main(int argc, char** argv) {
    // The offscreen platform says this of every message box; it says nothing.
    qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& msg) {
            if (!msg.contains(QStringLiteral("propagateSizeHints"))) {
                std::cerr << qPrintable(qFormatLogMessage(type, context, msg)) << '\n';
            }
        });
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--seed=", 0) == 0) {
            tarvok::test::options.seed = std::strtoull(arg.c_str() + 7, nullptr, 10);
        } else if (arg.rfind("--events=", 0) == 0) {
            tarvok::test::options.events = std::atoi(arg.c_str() + 9);
        }
    }
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
