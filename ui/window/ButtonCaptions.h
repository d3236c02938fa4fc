#pragma once

#include <vector>

class QPushButton;

namespace tarvok {

// Keeps the captions of buttons of a fixed size whole: the toolkit's
// default font where every caption fits within its button's frame, else
// that font as large as all of them fit, in steps of half a point, the same
// for all. Fits again when the desktop's font or the
// style changes. The buttons share one parent; the fitting lives on the
// first of them.
void fitCaptions(const std::vector<QPushButton*>& buttons);

} // namespace tarvok
