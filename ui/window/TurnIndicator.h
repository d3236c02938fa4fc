#pragma once

#include "game/GameState.h"

class QRadioButton;
class QWidget;

namespace tarvok {

// Whose turn it is: Frame1 "Am Zug" with the labels "Weiß" and "Schwarz",
// and beside them Option1 and Option2, which only the program sets. Both
// are off until the first game.
class TurnIndicator {
public:
    // Made on parent in the tab order Option1, Option2, Frame1, Label1,
    // Label2.
    explicit TurnIndicator(QWidget* parent);
    void show(Side side);

private:
    QRadioButton* m_option1;
    QRadioButton* m_option2;
};

} // namespace tarvok
