#pragma once

namespace tarvok {

// Everything a screen reader is told of the main window beyond what Qt's
// own widgets tell: the board's tree, one object per die, named by its
// side, node and top number, and under it its five faces as buttons whose
// press plays that face's move; and the role of the window's announcements,
// which a screen reader reads as a notification. The start-up installs it,
// before the first board is made; calling it again does nothing.
void installAccessibility();

} // namespace tarvok
