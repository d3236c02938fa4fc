// Every die and face in the board's accessible tree belongs to the main
// window, as the board does: a screen reader places them by it.

#include "WindowTestSupport.h"

#include <QAccessible>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace tarvok::test {
namespace {

class TreeWindow : public WindowTest {
protected:
    // As a screen reader's bridge does when it connects.
    void SetUp() override {
        WindowTest::SetUp();
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }
    void TearDown() override {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    }
};

TEST_F(TreeWindow, IsTheMainWindowForEveryDieAndFace) {
    newGame(3, 5);
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(client());
    ASSERT_NE(board, nullptr);
    ASSERT_NE(form.windowHandle(), nullptr);
    int dice = 0;
    for (int i = 0; i < board->childCount(); ++i) {
        QAccessibleInterface* die = board->child(i);
        if (die->object()) {
            continue; // a control on the board
        }
        ++dice;
        EXPECT_EQ(die->window(), form.windowHandle()) << die->text(QAccessible::Name).toStdString();
        for (int f = 0; f < die->childCount(); ++f) {
            EXPECT_EQ(die->child(f)->window(), form.windowHandle())
                << die->child(f)->text(QAccessible::Name).toStdString();
        }
    }
    EXPECT_EQ(dice, 2);
}

} // namespace
} // namespace tarvok::test
