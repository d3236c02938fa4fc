// The solid ring, pixel by pixel: white inside blue, one pixel each, all
// round the face whose move Space would make.

#include "MarkChecks.h"
#include "WindowTestSupport.h"

namespace tarvok::test {
namespace {

class SolidRing : public WindowTest {};

TEST_F(SolidRing, IsWhiteInsideBlue) {
    activate();
    showPosition(StartingDice, Side::White);
    QTest::keyClick(control("New"), Qt::Key_F6);
    ASSERT_EQ(static_cast<BoardSurface*>(client())->focusedFace(),
              (FocusedFace{{1, 7}, Face::North}));
    const QImage marked = clientPicture(form);

    // North face of G1: its square's corner at (78, 503), 23 pixels a side.
    const QRect square(78, 503, 23, 23);
    const QRect inner = square.adjusted(-1, -1, 1, 1);
    expectRingPixels(marked, square, [&](int x, int y) {
        return inner.contains(x, y) ? qRgb(255, 255, 255) : qRgb(0, 96, 192);
    });
}

} // namespace
} // namespace tarvok::test
