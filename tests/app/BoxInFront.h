#pragma once

// A box stays in front of the window it blocks: a click that gives that
// window the focus, as a Wayland compositor does, hands the focus back to
// the box. The application must keep its boxes in front already.

#include "platform/QtDialogs.h"

#include "tests/window/WindowTestSupport.h"

#include <QMessageBox>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace tarvok::test {

inline void expectTheBoxTakesTheFocusBack() {
    QtDialogs boxes;
    ScriptedDialogs unused = windowDialogs();
    Form1 form(unused);
    boxes.setParentWidget(&form);
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    bool checked = false;
    onNextModal([&](QWidget* box) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
        box->windowHandle()->requestActivate();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == box->windowHandle(); }));
        // The compositor gives the clicked main window the keyboard.
        QWindowSystemInterface::handleWindowActivated(form.windowHandle(),
                                                      Qt::ActiveWindowFocusReason);
        QWindowSystemInterface::flushWindowSystemEvents();
        ASSERT_EQ(QGuiApplication::focusWindow(), form.windowHandle());
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return QGuiApplication::focusWindow() == box->windowHandle();
        })) << "the focus stayed with the window the box blocks";
        checked = true;
        static_cast<QMessageBox*>(box)->accept();
    });
    boxes.ShowMessage("Sorry, diese Funktionalität ist noch nicht implementiert.",
                      MessageStyle::Plain);
    EXPECT_TRUE(checked);
}

} // namespace tarvok::test
