#pragma once

class QWidget;

namespace tarvok {

// Gives the board an accessibility tree: one object per die, named by its
// side, node and top number, and under it its five faces as buttons whose
// press plays that face's move. Call once, before the application object
// exists.
void installAccessibility();

// Tells a listening accessibility client that the board's dice changed.
// Costs nothing while no client listens.
void announceBoardRedrawn(QWidget* board);

} // namespace tarvok
