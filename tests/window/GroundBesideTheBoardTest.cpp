// Right of the board and below it, where no control stands, the client
// area shows the desktop's window ground, as the board's own ground does.

#include "ScreenPictures.h"
#include "WindowTestSupport.h"

namespace tarvok::test {
namespace {

class GroundBesideTheBoard : public WindowTest {};

TEST_F(GroundBesideTheBoard, IsTheWindowGround) {
    newGame(3, 5);
    const QImage screen = clientOnScreen(form);
    ASSERT_EQ(screen.size(), QSize(877, 597)) << "at a pixel ratio of 1";
    const QRgb ground = client()->palette().color(QPalette::Window).rgb();
    ASSERT_NE(ground, client()->palette().color(QPalette::Base).rgb()) << "a ground that shows";
    const QPoint beside[] = {
        {300, 585}, {20, 590},  // below the board
        {720, 20},  {870, 300}, // right of it, above and below the buttons
        {720, 590}, {876, 596}, // the corner below both
        {700, 300}, {300, 571}, // the board's own ground, for comparison
    };
    for (const QPoint& p : beside) {
        EXPECT_EQ(screen.pixel(p), ground) << "at " << p.x() << ", " << p.y();
    }
}

} // namespace
} // namespace tarvok::test
