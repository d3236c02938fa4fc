// The menu bar stays in the window on a desktop whose global menu takes the
// menus of other programs into its own panel: the client area's place below
// it is fixed. The desktop's menu registrar is stood in for by its name on
// the session bus, which is all Qt asks before it hands a menu bar over.

#include "tests/common/ScriptedDialogs.h"
#include "window/Form1.h"

#include <QDBusConnection>
#include <QMainWindow>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace tarvok::test {
namespace {

TEST(MenuBarInTheWindow, StaysThereBesideAGlobalMenu) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.isConnected()) << "no session bus";
    ASSERT_TRUE(bus.registerService(QStringLiteral("com.canonical.AppMenu.Registrar")));

    QMainWindow other;
    other.menuBar()->addMenu(QStringLiteral("Datei"));
    ASSERT_TRUE(other.menuBar()->isNativeMenuBar()) << "the global menu takes no menu bar";

    ScriptedDialogs boxes;
    Form1 form(boxes);
    EXPECT_FALSE(form.menuBar()->isNativeMenuBar());
}

} // namespace
} // namespace tarvok::test
