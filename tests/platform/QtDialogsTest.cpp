/*
 * Drives ShowMessage and Ask through real modal message boxes and checks both what the box showed
 * and what the call returned. Each test first registers a hook with whenOpen, then makes the
 * dialog call; while the box is up, the hook copies its state into the fixture's seen and runs the
 * test's closing action. Only after the call has returned does the test compare seen and the
 * answer. The later tests also walk the box's accessibility tree from inside that closing action,
 * since the box has to be open for it.
 */
#include "platform/QtDialogs.h"

#include "tests/common/Modal.h"
#include "tests/common/Texts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <algorithm>

namespace tarvok::test {
namespace {

// What a box looked like while it was open.
struct Seen {
    // Set only once a message box has been found. Tests assert it before the other fields, so that
    // defaults are not taken for observations.
    bool opened = false;
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons; // left to right
    QString defaultButton;
    bool modal = false;
    QWidget* parent = nullptr;
    // No real layout is -1, whereas WinLayout is 0: a zero here would look like the expected order
    // even if no button box was found.
    int layout = -1;
};

class QtDialogsTest : public ::testing::Test {
protected:
    // The owner must be on screen before a box opens over it. A failed assertion here makes
    // googletest skip the test body.
    void SetUp() override {
        owner.resize(300, 200);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    }

    // Looks at the next box, then closes it with the given action.
    void whenOpen(std::function<void(QMessageBox&)> close) {
        // The closing action is captured by value because the hook runs after whenOpen has
        // returned.
        onNextModal([this, close](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            // Another kind of modal is still closed, so that the call that opened it can end;
            // seen.opened stays false.
            if (!box) {
                ADD_FAILURE() << "not a message box";
                modal->close();
                return;
            }
            seen.opened = true;
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.format = box->textFormat();
            seen.icon = box->icon();
            QList<QAbstractButton*> buttons = box->buttons();
            // Sorts by where the buttons really are, not by the order in which the box lists them.
            // Positions are mapped to the box to share one origin: buttons listed at x = 200, 20
            // and 110 are recorded as those at 20, 110 and 200.
            std::sort(buttons.begin(), buttons.end(), [box](auto* a, auto* b) {
                return a->mapTo(box, QPoint(0, 0)).x() < b->mapTo(box, QPoint(0, 0)).x();
            });
            for (QAbstractButton* button : buttons) {
                seen.buttons << button->text();
            }
            seen.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
            seen.modal = box->isModal();
            seen.parent = box->parentWidget();
            // Asks the button box's own style, which can differ from the application's, and passes
            // the button box along as the widget the hint is for.
            if (auto* buttonBox = box->findChild<QDialogButtonBox*>()) {
                seen.layout = buttonBox->style()->styleHint(QStyle::SH_DialogButtonLayout, nullptr,
                                                            buttonBox);
            }
            // Comes last because the action may close the box; everything in seen has to be read
            // by then.
            close(*box);
        });
    }

    // The key goes to the box itself, so Return reaches the default button and Escape takes the
    // box's own way out, whichever child has the focus.
    static void press(QMessageBox& box, Qt::Key key) { QTest::keyClick(&box, key); }
    // Compares the whole label and stops at the first match, as the click may close the box whose
    // buttons are being walked.
    static void clickButton(QMessageBox& box, const QString& text) {
        for (QAbstractButton* button : box.buttons()) {
            if (button->text() == text) {
                button->click();
                return;
            }
        }
        ADD_FAILURE() << "no button " << text.toStdString();
    }

    QWidget owner;
    // Declared after owner, whose address it takes: members are built in this order and destroyed
    // in reverse, so owner outlives it.
    QtDialogs dialogs{&owner};
    Seen seen;
};

// The tags in the text show that markup is not interpreted: with PlainText the user sees the
// characters of "<b>", where AutoText could turn them into bold type.
TEST_F(QtDialogsTest, ShowsAPlainMessageWithOkAndNoIcon) {
    whenOpen([](QMessageBox& box) { press(box, Qt::Key_Return); });
    dialogs.ShowMessage("Spiel <b>laden</b>", MessageStyle::Plain);

    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(seen.title, QStringLiteral("Tarvok"));
    EXPECT_EQ(seen.text, QStringLiteral("Spiel <b>laden</b>"));
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(seen.defaultButton, QStringLiteral("OK"));
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.parent, &owner);
}

TEST_F(QtDialogsTest, ShowsAnInformationWithItsIconAndACarriageReturnAsANewLine) {
    whenOpen([](QMessageBox& box) { press(box, Qt::Key_Escape); });
    dialogs.ShowMessage("Zeile eins.\rZeile zwei: Würfel.", MessageStyle::Information);

    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(seen.icon, QMessageBox::Information);
    EXPECT_EQ(seen.text, QStringLiteral("Zeile eins.\nZeile zwei: Würfel."));
    EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("OK")});
}

// Return is pressed without choosing a button, so the answer Yes also proves that Ja acts as the
// default and is not merely reported as such.
TEST_F(QtDialogsTest, AsksWithJaNeinAbbrechenInThatOrderJaTheDefault) {
    whenOpen([](QMessageBox& box) { press(box, Qt::Key_Return); });
    const Answer answer = dialogs.Ask("Neuen Würfel einsetzen?", AskButtons::YesNoCancel);

    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(answer, Answer::Yes);
    EXPECT_EQ(seen.title, QStringLiteral("Tarvok"));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_EQ(seen.buttons, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein"),
                                         QStringLiteral("Abbrechen")}));
    EXPECT_EQ(seen.defaultButton, QStringLiteral("Ja"));
    // The order of the labels alone would also be right on a desktop that happens to use it; the
    // hint shows that the box asks for it.
    EXPECT_EQ(seen.layout, QDialogButtonBox::WinLayout) << "the order on every desktop";
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.parent, &owner);
}

// A desktop that puts the affirmative button last, as GNOME does.
class GnomeButtonOrder : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    // Changes this one hint and hands every other to the base style.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_DialogButtonLayout) {
            return QDialogButtonBox::GnomeLayout;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

TEST_F(QtDialogsTest, KeepsJaNeinAbbrechenOnADesktopThatOrdersTheOtherWay) {
    // Keeps the name and not the pointer, because setStyle deletes the style it replaces.
    const QString desktopStyle = QApplication::style()->name();
    QApplication::setStyle(new GnomeButtonOrder(desktopStyle));
    whenOpen([](QMessageBox& box) { press(box, Qt::Key_Escape); });
    dialogs.Ask("Neuen Würfel einsetzen?", AskButtons::YesNoCancel);
    // Restored before the assertions: a failed ASSERT_TRUE leaves the test at once and would pass
    // the reversed order on to the tests that follow.
    QApplication::setStyle(desktopStyle);

    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(seen.buttons, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein"),
                                         QStringLiteral("Abbrechen")}));
}

// Nein is clicked, the button that is not the default, so the answer has to come from the click.
TEST_F(QtDialogsTest, AsksYesOrNoWithJaTheDefault) {
    whenOpen([](QMessageBox& box) { clickButton(box, QStringLiteral("Nein")); });
    const Answer answer = dialogs.Ask("Ecke A1?", AskButtons::YesNo);

    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(answer, Answer::No);
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.buttons, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
    EXPECT_EQ(seen.defaultButton, QStringLiteral("Ja"));
}

TEST_F(QtDialogsTest, AnswersByTheButtonOrTheWayTheBoxWasClosed) {
    // One way of closing the box and the answer it must give. Escape and closing the window mean
    // Cancel where there is an Abbrechen button, and No where there are just Ja and Nein.
    struct Case {
        const char* how;
        AskButtons buttons;
        std::function<void(QMessageBox&)> close;
        Answer expected;
    };
    const auto click = [](const char* text) {
        return [text](QMessageBox& box) { clickButton(box, QString::fromUtf8(text)); };
    };
    const auto key = [](Qt::Key k) { return [k](QMessageBox& box) { press(box, k); }; };
    const auto closeBox = [](QMessageBox& box) { box.close(); };
    const Case cases[] = {
        {"Ja", AskButtons::YesNoCancel, click("Ja"), Answer::Yes},
        {"Nein", AskButtons::YesNoCancel, click("Nein"), Answer::No},
        {"Abbrechen", AskButtons::YesNoCancel, click("Abbrechen"), Answer::Cancel},
        {"Escape", AskButtons::YesNoCancel, key(Qt::Key_Escape), Answer::Cancel},
        {"close", AskButtons::YesNoCancel, closeBox, Answer::Cancel},
        {"Ja", AskButtons::YesNo, click("Ja"), Answer::Yes},
        {"Escape", AskButtons::YesNo, key(Qt::Key_Escape), Answer::No},
        {"close", AskButtons::YesNo, closeBox, Answer::No},
        {"Return", AskButtons::YesNo, key(Qt::Key_Return), Answer::Yes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.how << " on buttons " << static_cast<int>(c.buttons));
        // Clears the previous case's record; otherwise its opened = true would hide a box that
        // never appeared.
        seen = {};
        whenOpen(c.close);
        EXPECT_EQ(dialogs.Ask("Frage", c.buttons), c.expected);
        EXPECT_TRUE(seen.opened);
    }
}

// What a screen reader finds in an open box: Orca reads the box's labels
// that label nothing with the box, and shows on a braille display only the
// focused button's line, its labels first.
struct BoxForAReader {
    QString focused;            // the button that has the keyboard
    QStringList focusedLabels;  // the labels of the focused button
    QStringList otherLabels;    // those of the other buttons
    QStringList unrelatedTexts; // labels that label nothing
};

// Walks the accessibility tree from the box down with an explicit stack and sorts what it finds
// into the lists. The last child is visited first, so a list with several entries would not be in
// reading order.
BoxForAReader readBox(QMessageBox& box) {
    // Active, as a desktop makes a box that opens; the offscreen platform
    // leaves that to the test.
    QApplication::setActiveWindow(&box);
    BoxForAReader read;
    // With no focused widget, or one that is not a button, the cast gives null and the name stays
    // empty.
    if (auto* focus = qobject_cast<QAbstractButton*>(QApplication::focusWidget())) {
        read.focused = focus->text();
    }
    std::vector<QAccessibleInterface*> todo{QAccessible::queryAccessibleInterface(&box)};
    while (!todo.empty()) {
        QAccessibleInterface* object = todo.back();
        todo.pop_back();
        for (int i = 0; i < object->childCount(); ++i) {
            todo.push_back(object->child(i));
        }
        const auto relations = object->relations();
        // Text counts as unrelated only if it has no relation of any kind; objects with an empty
        // name have nothing to read out and are left out.
        if (object->role() == QAccessible::StaticText && relations.isEmpty() &&
            !object->text(QAccessible::Name).isEmpty()) {
            read.unrelatedTexts << object->text(QAccessible::Name);
        }
        if (object->role() != QAccessible::Button) {
            continue;
        }
        // The focus state depends on the box having been made active above.
        QStringList& labels = object->state().focused ? read.focusedLabels : read.otherLabels;
        for (const auto& [related, relation] : relations) {
            // The relation is a set of flags, so it is tested by bit; related is then the object
            // that labels this button.
            if (relation & QAccessible::Label) {
                labels << related->text(QAccessible::Name);
            }
        }
    }
    return read;
}

// The label ends with the button's name: Orca leaves out a name whose words
// all stand in the label, as "Ja" in the question of two corners.
TEST_F(QtDialogsTest, LabelsTheButtonThatHasTheKeyboardWithTheTextForABrailleDisplay) {
    struct Case {
        const char* what;
        // A closure, so that messages and questions, which are opened by different calls, can
        // share one table.
        std::function<void()> open;
        QString shown;
        QString focused;
        QString label;
    };
    // In each case the label is the shown text with every line break turned into a space, then a
    // space and the focused button's name: "Zeile eins.\nZeile zwei: Würfel." with OK gives "Zeile
    // eins. Zeile zwei: Würfel. OK".
    const Case cases[] = {
        {"a message of two lines",
         [this] { dialogs.ShowMessage("Zeile eins.\rZeile zwei: Würfel.", MessageStyle::Plain); },
         "Zeile eins.\nZeile zwei: Würfel.", "OK", "Zeile eins. Zeile zwei: Würfel. OK"},
        {"a question of three buttons",
         [this] { dialogs.Ask(TwoCornersQuestion, AskButtons::YesNoCancel); },
         "Wollen Sie Ihren Würfel oben links einbringen?\nJa = Oben links\nNein = Unten "
         "rechts\nAbbrechen = Ich verzichte",
         "Ja",
         "Wollen Sie Ihren Würfel oben links einbringen? Ja = Oben links Nein = Unten rechts "
         "Abbrechen = Ich verzichte Ja"},
        {"a question of two buttons",
         [this] { dialogs.Ask("Zeile eins.\rZeile zwei: Würfel.", AskButtons::YesNo); },
         "Zeile eins.\nZeile zwei: Würfel.", "Ja", "Zeile eins. Zeile zwei: Würfel. Ja"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoxForAReader read;
        whenOpen([&read](QMessageBox& box) {
            // The tree is read before Escape is pressed, while the box and its focus still exist.
            read = readBox(box);
            press(box, Qt::Key_Escape);
        });
        c.open();
        ASSERT_TRUE(seen.opened);
        // The joined line is for the reader only; the visible text keeps its line breaks.
        EXPECT_EQ(seen.text, c.shown) << "as it was";
        EXPECT_EQ(read.focused, c.focused);
        // One line on the display; each line of the text once for speech.
        EXPECT_EQ(read.focusedLabels, QStringList{c.label});
        EXPECT_TRUE(read.otherLabels.isEmpty()) << read.otherLabels.join(" | ").toStdString();
        EXPECT_TRUE(read.unrelatedTexts.isEmpty())
            << "read with the box too: " << read.unrelatedTexts.join(" | ").toStdString();
        // Lets the next case's check of seen.opened fail if its box does not open.
        seen = {};
    }
}

// A label that labels a button takes "&" for a mnemonic and hides it.
TEST_F(QtDialogsTest, ShowsATextWithAnAmpersandAsItIs) {
    BoxForAReader read;
    whenOpen([&read](QMessageBox& box) {
        read = readBox(box);
        press(box, Qt::Key_Return);
    });
    dialogs.ShowMessage("Würfel & Brett", MessageStyle::Information);
    ASSERT_TRUE(seen.opened);
    // The reverse of the test before: a text with "&" labels no button and is found as the box's
    // own text, ampersand included, so the focused button has no label.
    EXPECT_EQ(read.unrelatedTexts, QStringList{"Würfel & Brett"}) << "read with the box";
    EXPECT_TRUE(read.focusedLabels.isEmpty());
}

} // namespace
} // namespace tarvok::test
