#pragma once

#include "board/BoardFocus.h"

#include <QRect>

class QImage;
class QPainter;

namespace tarvok {

struct Theme;

// The mark of the face the keyboard is on: a ring just outside its square,
// solid where Space would move the die and broken where the move would be
// refused.

// The pixels the ring of the face covers, its square included.
QRect focusRingArea(const FocusedFace& face);

// Paints the ring over picture, the board as a paint copies it: solid
// when moves, else broken.
void paintFocusRing(QPainter& painter, const QImage& picture, const FocusedFace& face, bool moves,
                    const Theme& theme);

} // namespace tarvok
