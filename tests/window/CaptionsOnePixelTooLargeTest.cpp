// A desktop font in pixels just one pixel too large for the buttons: the
// captions come down by that one pixel, no further.

#include "CaptionFit.h"
#include "WindowTestSupport.h"

#include <QScopeGuard>

#include <algorithm>
#include <vector>

namespace tarvok::test {
namespace {

const char* const Buttons[] = {"New", "Move", "Exit"};

QFont dejaVuInPixels(int pixels) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    return font;
}

TEST(CaptionsOnePixelTooLarge, ComeDownByThatPixel) {
    const QFont before = QApplication::font();
    const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
    ScriptedDialogs boxes = windowDialogs();

    // The largest size at which every caption stands whole, measured here.
    int largest = 0;
    {
        Form1 form(boxes);
        std::vector<QPushButton*> buttons;
        for (const char* name : Buttons) {
            buttons.push_back(form.findChild<QPushButton*>(QString::fromLatin1(name)));
            ASSERT_NE(buttons.back(), nullptr) << name;
        }
        for (int pixels = 30; pixels >= 8 && largest == 0; --pixels) {
            if (std::all_of(buttons.begin(), buttons.end(), [&](QPushButton* b) {
                    return captionStandsWhole(*b, dejaVuInPixels(pixels));
                })) {
                largest = pixels;
            }
        }
    }
    ASSERT_GT(largest, 8);

    for (const int desktop : {largest, largest + 1}) {
        SCOPED_TRACE(::testing::Message() << "desktop font " << desktop << " px");
        QApplication::setFont(dejaVuInPixels(desktop));
        Form1 form(boxes);
        for (const char* name : Buttons) {
            EXPECT_EQ(form.findChild<QPushButton*>(QString::fromLatin1(name))->font().pixelSize(),
                      largest)
                << name;
        }
    }
}

} // namespace
} // namespace tarvok::test
