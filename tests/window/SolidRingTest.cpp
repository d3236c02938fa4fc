// The solid ring, pixel by pixel: white inside blue, one pixel each, all
// round the face whose move Space would make.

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
    const QRect outer = square.adjusted(-2, -2, 2, 2);
    int wrong = 0;
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        for (int x = outer.left(); x <= outer.right(); ++x) {
            if (square.contains(x, y)) {
                continue;
            }
            const QRgb expected = inner.contains(x, y) ? qRgb(255, 255, 255) : qRgb(0, 96, 192);
            if (marked.pixel(x, y) != expected && ++wrong <= 5) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex
                              << marked.pixel(x, y) << ", expected " << expected;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

} // namespace
} // namespace tarvok::test
