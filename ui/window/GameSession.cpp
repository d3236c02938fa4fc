#include "window/GameSession.h"

#include <chrono>
#include <cmath>
#include <utility>

namespace tarvok {

GameSession::GameSession(Dialogs& dialogs, RandomSource random, QObject* parent)
    : QObject(parent),
      m_game(*this, dialogs,
             random ? std::move(random) : RandomSource([this] { return nextRandom(); })) {}

void GameSession::seedFromClock() {
    m_engine.seed(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

double GameSession::nextRandom() {
    // libstdc++'s generate_canonical can round up to exactly 1.
    const double r = std::generate_canonical<double, 64>(m_engine);
    return r < 1.0 ? r : std::nextafter(1.0, 0.0);
}

bool GameSession::play(Node node, std::optional<Face> face) {
    return run([this, node, face] {
        // A point in a margin names no node; the rules drop it silently.
        m_game.MakeMove(node.column, node.row, face);
        RedrawBoard();
    });
}

bool GameSession::newGame() {
    return run(
        [this] {
            m_game.ThrowDice();
            RedrawBoard();
        },
        Change::NewGame);
}

bool GameSession::setPosition(const GameState& position) {
    bool set = false;
    const bool ran = run(
        [&] {
            set = m_game.setPosition(position);
            if (set) {
                ShowSideToMove(position.SideToMove);
                RedrawBoard();
            }
        },
        Change::Position);
    return ran && set;
}

// Modal boxes hold most input back while a command runs; what still gets
// through (a click queued before a box opened, a screen reader's press) is
// dropped here. The change is told once, however often the command drew on
// its way, and only once its boxes are closed, so that what is said of it
// comes after them.
bool GameSession::run(const std::function<void()>& command, Change change) {
    if (m_busy) {
        return false;
    }
    const std::uint64_t changes = m_game.changeCount();
    m_busy = true;
    emit busyChanged(true);
    command();
    m_busy = false;
    if (m_game.changeCount() != changes) {
        m_lastChange = change;
        emit gameChanged(m_game.lastMove());
    }
    emit busyChanged(false);
    return true;
}

} // namespace tarvok

#include "moc_GameSession.cpp"
