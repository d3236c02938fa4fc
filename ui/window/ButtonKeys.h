#pragma once

#include <QObject>

class QPushButton;

namespace tarvok {

class BoardSurface;

// The keys of the window's buttons beyond Space and Tab: Enter presses the
// focused button, as on the desktops the game is at home on, and F6, the
// desktop's key for the next pane (Shift+F6 for the previous one, and the
// board is the only other), takes the keyboard onto the board.
class ButtonKeys : public QObject {
public:
    ButtonKeys(BoardSurface& board, QObject* parent) : QObject(parent), m_board(board) {}
    void watch(QPushButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BoardSurface& m_board;
};

} // namespace tarvok
