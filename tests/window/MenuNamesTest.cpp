// A screen reader reads the menu bar and its menus by names of their own,
// without the access keys' marks.

#include "WindowTestSupport.h"

#include <QMenu>
#include <QMenuBar>

namespace tarvok::test {
namespace {

class MenuNames : public WindowTest {};

TEST_F(MenuNames, AreMenueleisteDateiAndHilfe) {
    const std::pair<QWidget*, QString> named[] = {
        {form.menuBar(), QStringLiteral("Menüleiste")},
        {control<QMenu>("File"), QStringLiteral("Datei")},
        {control<QMenu>("Help"), QStringLiteral("Hilfe")},
    };
    for (const auto& [widget, name] : named) {
        ASSERT_NE(widget, nullptr);
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->text(QAccessible::Name), name);
    }
}

} // namespace
} // namespace tarvok::test
