// A box shows each line break of its text as one new line, however the
// text writes it: a carriage return, a line feed, or both together.

#include "platform/QtDialogs.h"

#include "tests/common/Modal.h"

#include <QMessageBox>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tarvok::test {
namespace {

TEST(BoxLineBreaks, AreOneNewLineEach) {
    struct Case {
        std::string_view text;
        const char* shown;
    };
    const Case cases[] = {
        {"Eins.\rZwei.", "Eins.\nZwei."},
        {"Eins.\nZwei.", "Eins.\nZwei."},
        {"Eins.\r\nZwei.\r\nDrei.", "Eins.\nZwei.\nDrei."},
        {"Eins.\r\rZwei.", "Eins.\n\nZwei."},
    };
    QWidget owner;
    owner.resize(300, 200);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    QtDialogs dialogs(&owner);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        QString shown;
        onNextModal([&shown](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                shown = box->text();
            }
            modal->close();
        });
        dialogs.ShowMessage(c.text, MessageStyle::Plain);
        EXPECT_EQ(shown, QString::fromUtf8(c.shown));
    }
}

} // namespace
} // namespace tarvok::test
