#pragma once

namespace tarvok {

// Gives the board an accessibility tree: one object per die, named by its
// side, node and top number, and under it its five faces as buttons whose
// press plays that face's move; and gives the window's announcements the
// role a screen reader reads as a notification. The board installs it when
// it is made; calling it again does nothing.
void installAccessibility();

} // namespace tarvok
