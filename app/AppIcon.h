#pragma once

#include <QIcon>

namespace tarvok {

// The game's icon: the pictures drawn pixel by pixel at the sizes they were
// drawn for, the SVG at every other size.
QIcon appIcon();

} // namespace tarvok
