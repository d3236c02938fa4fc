#pragma once

#include "game/Dialogs.h"
#include "game/Game.h"
#include "game/GameView.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>
#include <random>

namespace tarvok {

// The one game of the run between the rules and the windows: owns the Game
// and its random source, and runs the players' commands one at a time. The
// windows tell it what to play and read the position from it; it tells
// them by its signals what to draw and what changed.
class GameSession : public QObject, public GameView {
    Q_OBJECT
public:
    // random: where the starting numbers come from. Left empty, the session
    // uses its own generator, seeded by seedFromClock.
    explicit GameSession(Dialogs& dialogs, RandomSource random = {}, QObject* parent = nullptr);

    // What the game's last change was: a new game, a move, or a position
    // set as a whole.
    enum class Change { NewGame, Move, Position };

    const Game& game() const { return m_game; }
    Change lastChange() const { return m_lastChange; }
    const GameState& position() const { return m_game.state(); }
    // Whether a command runs now: one that arrives meanwhile is dropped.
    bool isBusy() const { return m_busy; }

    // Once per run, before the window is first shown.
    void seedFromClock();

    // The commands. Each runs to its end unless another one is running, and
    // returns whether it ran.
    // Plays the face of the die on node, as a double-click on it does:
    // MakeMove, then a redraw; without a face only the redraw.
    bool play(Node node, std::optional<Face> face);
    bool newGame();
    // Sets a whole position as the game's own (a later load, and tests),
    // shows whose turn it is and redraws; false also for a position the
    // rules refuse.
    bool setPosition(const GameState& position);
    // Any other command, under the same rule of one at a time; change says
    // what it changes, if it changes the game.
    bool run(const std::function<void()>& command, Change change = Change::Move);

    // What the rules call.
    void RedrawBoard() override { emit redrawDue(); }
    void ShowSideToMove(Side side) override { emit sideToMoveChanged(side); }

signals:
    // Every die is to be drawn anew from the position.
    void redrawDue();
    // The turn indicator is to show side.
    void sideToMoveChanged(tarvok::Side side);
    // Once a command that changed the game has ended, its boxes closed:
    // move is the record of the move it made, or null after a new game or
    // a position set.
    void gameChanged(const tarvok::MoveRecord* move);
    // A command began or ended.
    void busyChanged(bool busy);

private:
    double nextRandom();

    std::mt19937_64 m_engine;
    Game m_game;
    Change m_lastChange = Change::NewGame;
    bool m_busy = false;
};

} // namespace tarvok
