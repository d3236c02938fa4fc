// The two start marks, every pixel of them: white's a white square in a
// black border three pixels wide, black's a black square in a border of
// the window text one pixel wide.

#include "DicePixels.h"
#include "WindowTestSupport.h"

namespace tarvok::test {
namespace {

class StartMarks : public WindowTest {};

TEST_F(StartMarks, ShowTheirBorderAndFillPixelForPixel) {
    // A window text apart from black, so that black's border shows.
    const QColor darkRed(139, 0, 0);
    QPalette palette = form.palette();
    palette.setColor(QPalette::WindowText, darkRed);
    form.setPalette(palette);
    const QImage picture = clientPicture(form);
    struct Mark {
        const char* name;
        QRect square;
        int border;
        QRgb borderColour;
        QRgb fill;
    };
    for (const Mark& mark :
         {Mark{"white's, on G1", {72, 520, 33, 33}, 3, BlackRgb, WhiteRgb},
          Mark{"black's, on A7", {648, 40, 33, 33}, 1, darkRed.rgb(), BlackRgb}}) {
        SCOPED_TRACE(mark.name);
        const QRect inside =
            mark.square.adjusted(mark.border, mark.border, -mark.border, -mark.border);
        int wrong = 0;
        for (int y = mark.square.top(); y <= mark.square.bottom(); ++y) {
            for (int x = mark.square.left(); x <= mark.square.right(); ++x) {
                const QRgb expected = inside.contains(x, y) ? mark.fill : mark.borderColour;
                if (picture.pixel(x, y) != expected && ++wrong <= 5) {
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex
                                  << picture.pixel(x, y) << ", expected " << expected;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

} // namespace
} // namespace tarvok::test
