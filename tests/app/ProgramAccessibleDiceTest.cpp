// The program makes the board readable by a screen reader on its own: after
// a new game its board lists the two dice, with no test's help.

#include "app/Program.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <gtest/gtest.h>

namespace tarvok {
namespace {

TEST(ProgramAccessibleDice, AreOnTheBoardAfterANewGame) {
    // As a screen reader's bridge does when it connects.
    QPlatformAccessibility* accessibility =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    ASSERT_NE(accessibility, nullptr);
    accessibility->setActive(true);
    Program program;
    Form1& form = program.mainWindow();
    auto* newGame = form.findChild<QPushButton*>(QStringLiteral("New"));
    ASSERT_NE(newGame, nullptr);
    QTest::mouseClick(newGame, Qt::LeftButton);
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(form.centralWidget());
    ASSERT_NE(board, nullptr);
    int dice = 0;
    for (int i = 0; i < board->childCount(); ++i) {
        const QString name = board->child(i)->text(QAccessible::Name);
        if (name.startsWith(QStringLiteral("Weißer Würfel ")) ||
            name.startsWith(QStringLiteral("Schwarzer Würfel "))) {
            ++dice;
        }
    }
    EXPECT_EQ(dice, 2);
    accessibility->setActive(false);
}

} // namespace
} // namespace tarvok
