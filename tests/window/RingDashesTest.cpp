// The broken ring, pixel by pixel: blue dashes three pixels long with gaps
// as long, laid from the ring's top left corner, so that each 27-pixel side
// holds five dashes with one at either end; the gaps show the board.

#include "ScreenPictures.h"
#include "WindowTestSupport.h"

namespace tarvok::test {
namespace {

class RingDashes : public WindowTest {};

TEST_F(RingDashes, AreThreePixelsWithThreePixelGapsFromEveryCorner) {
    activate();
    showPosition(StartingDice, Side::White);
    control("New")->setFocus();
    const QImage plain = clientPicture(form);
    QTest::keyClick(control("New"), Qt::Key_F6);
    QTest::keyClick(client(), Qt::Key_Right); // from white's die to black's
    auto* board = static_cast<BoardSurface*>(client());
    ASSERT_EQ(board->focusedFace(), (FocusedFace{{7, 1}, Face::North}));
    const QImage marked = clientPicture(form);

    // North face of A7: its square's corner at (654, 23), 23 pixels a side.
    const QRect ring = QRect(654, 23, 23, 23).adjusted(-2, -2, 2, 2);
    const QRect square = ring.adjusted(2, 2, -2, -2);
    const QRgb blue = qRgb(0, 96, 192);
    int wrong = 0;
    for (int y = ring.top(); y <= ring.bottom(); ++y) {
        for (int x = ring.left(); x <= ring.right(); ++x) {
            if (square.contains(x, y)) {
                continue;
            }
            const bool dash = (x - ring.left()) % 6 < 3 && (y - ring.top()) % 6 < 3;
            const QRgb expected = dash ? blue : plain.pixel(x, y);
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
