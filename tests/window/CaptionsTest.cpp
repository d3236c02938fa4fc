// The captions of the fixed buttons stay whole with the desktops' default
// fonts: the default font where every caption fits, else the least smaller
// size of it.

#include "tests/window/CaptionFit.h"
#include "tests/window/WindowTestSupport.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace tarvok::test {
namespace {

// Sets a desktop font for the whole application, builds Form1 under it and measures the captions
// with the fonts the buttons then carry. expectCaptionsFit does this for one font under whatever
// style is in force, so the two tests that walk the font table differ only in the style. The last
// test changes the font under a living form instead and has to wait for the event loop. Font and
// style belong to the application, so scope guards put back what was there before.
const char* const Buttons[] = {"New", "Move", "Exit"};

struct DesktopFont {
    const char* family;
    qreal points;
};

// GNOME's, and the fallbacks Debian's desktops give.
const DesktopFont DesktopFonts[] = {
    {"Cantarell", 11}, {"DejaVu Sans", 10}, {"DejaVu Sans", 11},
    {"Noto Sans", 10}, {"DejaVu Sans", 9},
};

void expectCaptionsFit(const DesktopFont& desktop) {
    SCOPED_TRACE(::testing::Message() << desktop.family << " " << desktop.points << " under "
                                      << QApplication::style()->name().toStdString());
    const QFont font(QString::fromLatin1(desktop.family), -1);
    // Qt would quietly substitute another family for a missing one, and the measurements would be
    // of that font. A failure here leaves only this helper; the caller's loop goes on with the
    // next font.
    ASSERT_TRUE(QFontDatabase::hasFamily(font.family())) << "the font is not installed";
    QFont given = font;
    given.setPointSizeF(desktop.points);
    const QFont before = QApplication::font();
    QApplication::setFont(given);
    // Declared before the form, so it runs after the form is gone, also on the early return below.
    const auto restore = qScopeGuard([&] { QApplication::setFont(before); });

    ScriptedDialogs boxes = windowDialogs();
    Form1 form(boxes);
    bool defaultFits = true;
    std::vector<QPushButton*> buttons;
    for (const char* name : Buttons) {
        auto* button = form.findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        buttons.push_back(button);
        // Measured with the desktop's font, not the button's own: a single caption too wide for it
        // means all must shrink.
        defaultFits = defaultFits && captionStandsWhole(*button, given);
    }
    const QFont shown = buttons.front()->font();
    for (QPushButton* button : buttons) {
        SCOPED_TRACE(button->text().toStdString());
        EXPECT_EQ(QFontInfo(button->font()).family(), QFontInfo(given).family());
        EXPECT_TRUE(captionStandsWhole(*button, button->font()))
            << button->font().pointSizeF() << " pt";
        EXPECT_EQ(button->font(), shown) << "one size for all";
    }
    if (defaultFits) {
        EXPECT_EQ(shown.pointSizeF(), desktop.points) << "the default font fits";
        return;
    }
    EXPECT_LT(shown.pointSizeF(), desktop.points);
    // Half a point more, and some caption would not fit.
    QFont larger = shown;
    // With a desktop font of 10 and captions shown at 9.5, this tries 10 again, which has already
    // failed for some caption.
    larger.setPointSizeF(shown.pointSizeF() + 0.5);
    EXPECT_FALSE(
        std::all_of(buttons.begin(), buttons.end(),
                    [&](QPushButton* button) { return captionStandsWhole(*button, larger); }))
        << "made smaller than it needs to be: " << shown.pointSizeF();
}

TEST(Captions, FitTheirButtonsWithEveryDesktopsDefaultFont) {
    for (const DesktopFont& desktop : DesktopFonts) {
        expectCaptionsFit(desktop);
    }
}

TEST(Captions, FitUnderAdwaitaToo) {
    QStyle* adwaita = QStyleFactory::create(QStringLiteral("Adwaita"));
    ASSERT_NE(adwaita, nullptr) << "adwaita-qt6 is not installed";
    // Kept by name, since setStyle deletes the style object it replaces.
    const QString before = QApplication::style()->name();
    QApplication::setStyle(adwaita);
    const auto restore = qScopeGuard([&] { QApplication::setStyle(before); });
    for (const DesktopFont& desktop : DesktopFonts) {
        expectCaptionsFit(desktop);
    }
}

// The desktop's font changed while the game runs: fitted anew.
TEST(Captions, FitAgainWhenTheDesktopsFontChanges) {
    ScriptedDialogs boxes = windowDialogs();
    Form1 form(boxes);
    auto* move = form.findChild<QPushButton*>(QStringLiteral("Move"));
    ASSERT_NE(move, nullptr);
    const QFont before = QApplication::font();
    const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
    QFont large(QStringLiteral("DejaVu Sans"));
    large.setPointSizeF(14);
    QApplication::setFont(large);
    // The new font reaches the widgets through the event loop.
    const qreal given = move->font().pointSizeF();
    // The size must have grown as well, since an old font that fits would end the wait at once.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return move->font().pointSizeF() > given && captionStandsWhole(*move, move->font());
    })) << move->font().pointSizeF()
        << " pt";
    EXPECT_LT(move->font().pointSizeF(), 14);

    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPointSizeF(8);
    QApplication::setFont(small);
    EXPECT_TRUE(QTest::qWaitFor([&] { return move->font().pointSizeF() == 8; }))
        << "back to the default: " << move->font().pointSizeF();
}

} // namespace
} // namespace tarvok::test
