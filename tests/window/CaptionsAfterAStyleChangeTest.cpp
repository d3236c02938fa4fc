// The desktop's style changed while the game runs: the captions are fitted
// anew to the frames the new style draws.

#include "CaptionFit.h"
#include "WindowTestSupport.h"

#include <QScopeGuard>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <vector>

namespace tarvok::test {
namespace {

// Fitted under the style in use: every caption whole, and half a point
// more would cut one of them.
bool fitted(const std::vector<QPushButton*>& buttons) {
    const QFont shown = buttons.front()->font();
    QFont larger = shown;
    larger.setPointSizeF(shown.pointSizeF() + 0.5);
    return std::all_of(buttons.begin(), buttons.end(),
                       [&](QPushButton* b) {
                           return b->font() == shown && captionStandsWhole(*b, shown);
                       }) &&
           !std::all_of(buttons.begin(), buttons.end(),
                        [&](QPushButton* b) { return captionStandsWhole(*b, larger); });
}

TEST(CaptionsAfterAStyleChange, ShrinkAndGrowBackWithTheStyle) {
    const QString before = QApplication::style()->name();
    const QFont beforeFont = QApplication::font();
    const auto restore = qScopeGuard([&] {
        QApplication::setStyle(before);
        QApplication::setFont(beforeFont);
    });
    // Too large for the buttons under either style; Adwaita's frames leave
    // less room for the label than Fusion's.
    QFont desktop(QStringLiteral("DejaVu Sans"));
    desktop.setPointSizeF(11);
    QApplication::setFont(desktop);
    QApplication::setStyle(QStringLiteral("Fusion"));

    ScriptedDialogs boxes = windowDialogs();
    Form1 form(boxes);
    std::vector<QPushButton*> buttons;
    for (const char* name : {"New", "Move", "Exit"}) {
        buttons.push_back(form.findChild<QPushButton*>(QString::fromLatin1(name)));
        ASSERT_NE(buttons.back(), nullptr) << name;
    }
    ASSERT_TRUE(fitted(buttons));
    const QFont underFusion = buttons.front()->font();

    QStyle* adwaita = QStyleFactory::create(QStringLiteral("Adwaita"));
    ASSERT_NE(adwaita, nullptr) << "adwaita-qt6 is not installed";
    QApplication::setStyle(adwaita);
    ASSERT_FALSE(captionStandsWhole(*buttons[1], underFusion)) << "Fusion's size fits Adwaita too";
    EXPECT_TRUE(QTest::qWaitFor([&] { return fitted(buttons); }))
        << "under Adwaita: " << buttons.front()->font().pointSizeF() << " pt";

    QApplication::setStyle(QStringLiteral("Fusion"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return buttons.front()->font() == underFusion; }))
        << "back under Fusion: " << buttons.front()->font().pointSizeF() << " pt";
}

} // namespace
} // namespace tarvok::test
