// The broken ring, pixel by pixel: blue dashes three pixels long with gaps
// as long, laid from the ring's top left corner, so that each 27-pixel side
// holds five dashes with one at either end; the gaps show the board.

#include "MarkChecks.h"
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
    const QRect square(654, 23, 23, 23);
    const QPoint corner = square.topLeft() - QPoint(2, 2); // the ring's
    expectRingPixels(marked, square, [&](int x, int y) {
        const bool dash = (x - corner.x()) % 6 < 3 && (y - corner.y()) % 6 < 3;
        return dash ? qRgb(0, 96, 192) : plain.pixel(x, y);
    });
}

} // namespace
} // namespace tarvok::test
