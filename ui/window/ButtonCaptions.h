#pragma once

class QWidget;

namespace tarvok {

// Keeps the captions of buttons of a fixed size whole: the toolkit's
// default font where every caption fits within its button's frame, else
// that font as large as all of them fit, in steps of half a point, the same
// for all. Fits again when the desktop's font or the style changes. The
// buttons are the push buttons that stand on parent.
void fitCaptions(QWidget* parent);

} // namespace tarvok
