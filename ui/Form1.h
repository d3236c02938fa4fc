#pragma once

#include "game/Dialogs.h"
#include "game/Game.h"
#include "game/GameView.h"
#include "ui/BoardPlay.h"
#include "ui/BoardSurface.h"
#include "ui/FaceAtPoint.h"

#include <QColor>
#include <QMainWindow>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tarvok {

class Announcement;

// The main window: owns the one Game of the run, draws it, and turns the
// user's commands and double-clicks into calls of the rules. Commands and
// double-clicks are handled one at a time; one that arrives while another is
// still running is dropped.
class Form1 : public QMainWindow, public GameView, public BoardPlay {
    Q_OBJECT
public:
    // random: where the starting numbers come from. Left empty, the window
    // uses its own generator, seeded from the clock by the load step.
    explicit Form1(Dialogs& dialogs, RandomSource random = {}, QWidget* parent = nullptr);
    ~Form1() override;

    void RedrawBoard() override;
    void ShowSideToMove(std::int16_t side) override;
    // Draws one face with its square's top left corner at (CX, CY).
    void DisplayNumber(std::int16_t Nr, std::int16_t CX, std::int16_t CY);

    // The face under a client-area point, for the window's current pen width.
    FaceHit FaceAtPoint(int x, int y) const override;
    // Plays a face as a double-click on it does: MakeMove, then RedrawBoard,
    // unless another command is still running.
    void playFace(Node node, Face face) override;
    const GameState& position() const override { return m_game; }
    std::uint64_t changeCount() const override { return m_game.changeCount(); }
    std::span<const std::int16_t> winners() const override { return m_winners; }
    // Whether a double-click at the client-area point would play a move: a
    // face of a die of the side to move whose move that way lands.
    bool facePlaysAt(QPoint pos) const;
    // 1 until the first die is drawn, 2 from then on.
    int penWidth() const { return m_penWidth; }

    Game& game() { return m_game; }
    const Game& game() const { return m_game; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The load step: seeds the window's own random source from the clock,
    // once per run, before the window is first shown.
    void Form_Load();
    void createControls();
    void createMenus();
    void placeClientArea();

    void New_Click();
    void NewGame_Click();
    void Move_Click();
    void Exit_Click();
    void Load_Click();
    void Save_Click();
    void End_Click();
    void Options_Click();
    void Rules_Click();
    void Form1_DblClick(QPoint pos);
    // Plays the face of the die on node; no face plays nothing.
    void play(Node node, std::optional<Face> face);
    // The pointing hand over a face that plays, the arrow everywhere else
    // and while a command runs.
    void updateCursor(QPoint pos);
    void updateCursor();

    // Runs a command unless another one is still running; see m_handling.
    void exclusively(const std::function<void()>& command);
    // After a command that changed the game, once its boxes are closed.
    void followGame(bool focusAway);
    void newGame();
    // Says how the game stands, and shows it below the keyboard's die.
    void tellState();
    // The same for the last result, once the face that carried it has gone
    // with the next key, or where a notification said it.
    void tellResultAgain();
    void tell(const QString& text);
    void endProgram();
    void DrawDie(const Die& die, std::string_view side);
    double nextRandom();

    Dialogs& m_dialogs;
    std::mt19937_64 m_engine;
    Game m_game;
    std::vector<std::int16_t> m_winners; // see winners()
    QString m_lastResult;                // of the last move or new game
    bool m_handling = false;             // a command or double-click is running

    // The window's drawing settings; DrawDie sets them and they stay set.
    int m_penWidth;
    QColor m_fillColor;
    QColor m_foreColor;

    // While RedrawBoard runs: the boxes of the faces it draws, gathered so
    // that the surface paints them in one go at its end. A painter opened
    // for each face would cost more than the faces.
    std::optional<std::vector<BoardPicture::Box>> m_gathered;

    BoardSurface* m_surface = nullptr;
    Announcement* m_announcer = nullptr;
    QGroupBox* m_frame1 = nullptr;
    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
    QRadioButton* m_option1 = nullptr;
    QRadioButton* m_option2 = nullptr;
    QPushButton* m_new = nullptr;
    QPushButton* m_move = nullptr;
    QPushButton* m_exit = nullptr;
};

} // namespace tarvok
