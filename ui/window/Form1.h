#pragma once

#include "board/FaceHit.h"
#include "game/Dialogs.h"
#include "game/Game.h"
#include "paint/BoardPicture.h"
#include "window/GameSession.h"
#include "window/TurnIndicator.h"

#include <QMainWindow>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tarvok {

class Announcer;
class BoardSurface;
class ButtonKeys;

// The main window: the board, the turn indicator, the buttons and the
// menus. Its commands hand on to the game session, which runs them one at
// a time; it draws the dice whenever the session says a redraw is due.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    // random: where the starting numbers come from. Left empty, the session
    // uses its own generator, seeded from the clock by the load step.
    explicit Form1(Dialogs& dialogs, RandomSource random = {}, QWidget* parent = nullptr);
    ~Form1() override;

    void RedrawBoard();
    void ShowSideToMove(Side side);
    // Draws one face with its square's top left corner at (CX, CY).
    void DisplayNumber(std::int16_t Nr, std::int16_t CX, std::int16_t CY);
    // The face under a client-area point, for the window's current pen width.
    FaceHit FaceAtPoint(int x, int y) const;

    // 1 until the first die is drawn, 2 from then on.
    int penWidth() const;

    GameSession& session() { return m_session; }
    const Game& game() const { return m_session.game(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The load step: seeds the random source from the clock, once per run,
    // before the window is first shown.
    void Form_Load() { m_session.seedFromClock(); }
    void createControls();
    void createMenus();
    void placeClientArea();

    void New_Click() { m_session.newGame(); }
    void NewGame_Click() { m_session.newGame(); }
    void Move_Click();
    void Exit_Click() { endProgram(); }
    void Load_Click();
    void Save_Click();
    void End_Click() { endProgram(); }
    void Options_Click();
    void Rules_Click();
    void showPlaceholder(std::string_view text);
    void endProgram();
    void DrawDie(const Die& die, std::string_view side);

    Dialogs& m_dialogs;
    GameSession m_session;

    // While RedrawBoard runs: the boxes of the faces it draws, gathered so
    // that the surface paints them in one go at its end. A painter opened
    // for each face would cost more than the faces.
    std::optional<std::vector<BoardPicture::Box>> m_gathered;

    BoardSurface* m_surface = nullptr;
    Announcer* m_announcer = nullptr;
    ButtonKeys* m_buttonKeys = nullptr;
    std::optional<TurnIndicator> m_turnIndicator;
};

} // namespace tarvok
