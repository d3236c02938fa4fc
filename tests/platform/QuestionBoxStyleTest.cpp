// A question keeps its buttons in the order Ja, Nein, Abbrechen by a style
// of its own, which draws as the desktop's style does: whichever style the
// application runs with, the question's buttons are drawn in it.

#include "platform/QtDialogs.h"

#include "tests/common/Modal.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace tarvok::test {
namespace {

TEST(QuestionBoxStyle, IsTheApplicationsWhicheverItIs) {
    const QString before = QApplication::style()->name();
    for (const QString& name : QStyleFactory::keys()) {
        SCOPED_TRACE(name.toStdString());
        QApplication::setStyle(name);
        const QString running = QApplication::style()->name();
        QWidget owner;
        owner.resize(300, 200);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
        QtDialogs dialogs(&owner);
        QString drawnIn;
        onNextModal([&drawnIn](QWidget* modal) {
            if (auto* buttons = modal->findChild<QDialogButtonBox*>()) {
                if (auto* proxy = qobject_cast<QProxyStyle*>(buttons->style())) {
                    drawnIn = proxy->baseStyle()->name();
                }
            }
            modal->close();
        });
        dialogs.Ask("Noch ein Spiel?", AskButtons::YesNo);
        EXPECT_EQ(drawnIn, running);
    }
    QApplication::setStyle(before);
}

} // namespace
} // namespace tarvok::test
