// A desktop font given in pixels, not points: the captions shrink pixel by
// pixel to the largest size at which every one stands whole.

#include "CaptionFit.h"
#include "WindowTestSupport.h"

#include <QFontMetrics>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionButton>

namespace tarvok::test {
namespace {

// Builds Form1 under a 24-pixel application font and checks the font its buttons end up with from
// both sides: captionStandsWhole must hold for each button at that size and fail for at least one
// at a pixel more. The application's font is put back by a scope guard, which is declared before
// the form and so runs after the form is destroyed.
TEST(CaptionsInPixels, ShrinkToTheLargestPixelSizeThatFits) {
    QFont desktop(QStringLiteral("DejaVu Sans"));
    desktop.setPixelSize(24);
    const QFont before = QApplication::font();
    QApplication::setFont(desktop);
    const auto restore = qScopeGuard([&] { QApplication::setFont(before); });

    ScriptedDialogs boxes = windowDialogs();
    Form1 form(boxes);
    std::vector<QPushButton*> buttons;
    for (const char* name : {"New", "Move", "Exit"}) {
        buttons.push_back(form.findChild<QPushButton*>(QString::fromLatin1(name)));
        ASSERT_NE(buttons.back(), nullptr) << name;
    }
    // Makes sure there is something to shrink; were 24 px to fit, the checks below would say
    // nothing.
    ASSERT_FALSE(captionStandsWhole(*buttons[1], desktop)) << "24 px is too large for Computer-Zug";
    const QFont shown = buttons.front()->font();
    EXPECT_LT(shown.pixelSize(), 24);
    QFont larger = shown;
    larger.setPixelSize(shown.pixelSize() + 1);
    // One caption cut at the larger size is enough to turn this false.
    bool allFitLarger = true;
    for (QPushButton* button : buttons) {
        SCOPED_TRACE(button->text().toStdString());
        EXPECT_EQ(button->font(), shown) << "one size for all";
        EXPECT_TRUE(captionStandsWhole(*button, button->font()))
            << button->font().pixelSize() << " px";
        allFitLarger = allFitLarger && captionStandsWhole(*button, larger);
    }
    EXPECT_FALSE(allFitLarger) << "made smaller than it needs to be: " << shown.pixelSize()
                               << " px";
}

} // namespace
} // namespace tarvok::test
