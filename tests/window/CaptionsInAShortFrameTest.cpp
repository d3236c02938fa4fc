// A style whose buttons leave a wide but low place for the label: a
// caption that is narrow enough but too tall comes down until it stands
// whole in height as well, not cut at its top and bottom.

#include "WindowTestSupport.h"

#include <QFontMetrics>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace tarvok::test {
namespace {

constexpr int LabelHeight = 12; // pixels; DejaVu Sans at 9 pt is taller

class LowLabelStyle : public QProxyStyle {
public:
    LowLabelStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override {
        QRect rect = QProxyStyle::subElementRect(element, option, widget);
        if (element == SE_PushButtonContents) {
            rect =
                QRect(rect.left(), rect.center().y() - LabelHeight / 2, rect.width(), LabelHeight);
        }
        return rect;
    }
};

TEST(CaptionsInAShortFrame, ComeDownUntilTheyStandWholeInHeight) {
    const QString beforeStyle = QApplication::style()->name();
    const QFont beforeFont = QApplication::font();
    const auto restore = qScopeGuard([&] {
        QApplication::setStyle(beforeStyle);
        QApplication::setFont(beforeFont);
    });
    QFont desktop(QStringLiteral("DejaVu Sans"));
    desktop.setPointSizeF(9);
    QApplication::setFont(desktop);
    QApplication::setStyle(new LowLabelStyle);
    ASSERT_GT(QFontMetrics(desktop).height(), LabelHeight) << "the desktop font fits already";

    ScriptedDialogs boxes = windowDialogs();
    Form1 form(boxes);
    for (const char* name : {"New", "Move", "Exit"}) {
        SCOPED_TRACE(name);
        const auto* button = form.findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        const QFontMetrics shown(button->font());
        EXPECT_LE(shown.height(), LabelHeight) << button->font().pointSizeF() << " pt";
        EXPECT_LE(shown.horizontalAdvance(button->text().remove(u'&')), 105);
    }
}

} // namespace
} // namespace tarvok::test
