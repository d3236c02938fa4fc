/*
 * Opens real Form2 windows on the running platform and checks place, palette, text, scrolling and
 * modal behaviour from outside, through Qt's widget tree. The fixture shows a form and finds its
 * text edit before each test body, so fixture tests start from an exposed window. The palette and
 * exec tests build their own form, because the palette must be set before construction and exec
 * does its own showing. The rules text is compared with what readRtf makes of the same resource,
 * so these tests judge the window, not the reader.
 */
#include "rules/Form2.h"
#include "rules/RtfReader.h"
#include "tests/common/ClassicFontCheck.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace tarvok {
namespace {

// Position and size without the window frame. The control ends at 16 + 353 = 369 of 388 across and
// 16 + 537 = 553 of 564 down, so it fits inside.
const QRect ClientArea(246, 136, 388, 564);
const QRect ControlPlace(16, 16, 353, 537);

// Searches all descendants by object name and gives null when none matches. The form owns the
// result, so the pointer must not outlive it.
QTextEdit* richTextBox(const Form2& form) {
    return form.findChild<QTextEdit*>(QStringLiteral("RichTextBox1"));
}

// A shown window with its control; every test gets its own fresh window.
class Form2Test : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so the tests may use m_box without
    // checking it.
    void SetUp() override {
        m_form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_form));
        m_box = richTextBox(m_form);
        ASSERT_NE(m_box, nullptr);
    }

    Form2 m_form;
    QTextEdit* m_box = nullptr;
};

TEST_F(Form2Test, HasItsCaptionPlaceAndOnlyOneControl) {
    EXPECT_EQ(m_form.windowTitle(), QStringLiteral("Spielregel"));
    EXPECT_EQ(m_form.geometry(), ClientArea);
    EXPECT_EQ(m_box->geometry(), ControlPlace);
    // Direct children only: a text edit has inner widgets of its own, such as its viewport, which
    // a recursive search would also return.
    EXPECT_EQ(m_form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly),
              QList<QWidget*>{m_box});
    EXPECT_TRUE(m_form.findChildren<QAbstractButton*>().isEmpty());
    EXPECT_TRUE(m_form.findChildren<QMenuBar*>().isEmpty());
    EXPECT_TRUE(m_box->isReadOnly());
}

TEST_F(Form2Test, ResizingMovesNothing) {
    // Equal minimum and maximum sizes are how Qt fixes a window's size.
    EXPECT_NE(m_form.minimumSize(), m_form.maximumSize()) << "the frame stays resizable";
    m_form.resize(700, 300);
    // Lets pending events run, so that a layout moving the control late would still be caught.
    QTest::qWait(10);
    EXPECT_EQ(m_form.size(), QSize(700, 300));
    EXPECT_EQ(m_box->geometry(), ControlPlace);
}

TEST_F(Form2Test, ControlHasItsDefaultFont) {
    test::expectClassicFont(m_box->font());
}

// Starts from the application's palette, so the roles not named here keep their colours.
QPalette desktopPalette(QColor window, QColor base, QColor text) {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    return palette;
}

// The text view's ground is the desktop's text ground (Base, white on a usual
// desktop), not the grey of dialog faces; on a dark desktop the text follows.
TEST(Form2Palette, PaintsTheTextOnTheDesktopsBaseColourInItsTextColour) {
    struct Case {
        const char* name;
        QPalette palette;
    };
    const Case cases[] = {
        {"the style's own", QApplication::palette()},
        {"dark", desktopPalette(QColor(200, 200, 200), QColor(30, 30, 30), QColor(235, 235, 235))},
        {"high contrast", desktopPalette(Qt::white, Qt::black, Qt::yellow)},
    };
    const QPalette original = QApplication::palette();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QApplication::setPalette(c.palette);
        const QColor base = c.palette.color(QPalette::Base);
        const QColor text = c.palette.color(QPalette::Text);
        // Were both colours equal, the pixel check below could not tell which role painted the
        // ground.
        ASSERT_NE(base, c.palette.color(QPalette::Window));

        Form2 form;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QTextEdit* box = richTextBox(form);
        ASSERT_NE(box, nullptr);
        QImage image(box->viewport()->size(), QImage::Format_RGB32);
        box->viewport()->render(&image);
        EXPECT_EQ(image.pixelColor(1, 1).name(), base.name()) << "inside the document's margin";
        // The glyphs' solid strokes carry the text colour.
        int inked = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Counts exact matches only; pixels blended at smoothed glyph edges are left out.
                inked += image.pixelColor(x, y) == text;
            }
        }
        EXPECT_GT(inked, 100) << "no text drawn in the palette's text colour";
    }
    // The palette belongs to the whole application and would otherwise carry over into later
    // tests.
    QApplication::setPalette(original);
}

TEST_F(Form2Test, ShowsTheRulesDocumentInItsOwnFontWithHalfInchTabs) {
    QFile file(QStringLiteral(":/rules.rtf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QTextDocument* document = m_box->document();
    EXPECT_EQ(document->toPlainText(), readRtf(file.readAll())->toPlainText());
    // With a single block, the loop over the first block's fragments covers the whole text.
    EXPECT_EQ(document->blockCount(), 1);
    for (auto it = document->begin().begin(); !it.atEnd(); ++it) {
        const QFont font = it.fragment().charFormat().font();
        EXPECT_EQ(font.family(), QStringLiteral("MS Sans Serif"));
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 10.0) << "not the control's 9.75 pt";
    }

    // Half an inch in pixels: 48 at 96 dpi.
    EXPECT_DOUBLE_EQ(m_box->tabStopDistance(), m_box->logicalDpiX() / 2.0);
    EXPECT_DOUBLE_EQ(document->defaultTextOption().tabStopDistance(), m_box->logicalDpiX() / 2.0);
    EXPECT_EQ(m_box->lineWrapMode(), QTextEdit::WidgetWidth);
    EXPECT_NE(document->defaultTextOption().wrapMode(), QTextOption::NoWrap);
    const QScrollBar* bar = m_box->verticalScrollBar();
    // The range is the document's height less one page, so a maximum of two pages means at least
    // three pages of text.
    EXPECT_GE(bar->maximum(), 2 * bar->pageStep()) << "several times taller than the control";
}

TEST_F(Form2Test, OpeningAgainStartsAtTheTop) {
    EXPECT_EQ(m_box->verticalScrollBar()->value(), 0);
    EXPECT_EQ(m_box->textCursor().position(), 0);
    m_box->setFocus();
    QTest::keyClick(m_box, Qt::Key_PageDown);
    EXPECT_GT(m_box->verticalScrollBar()->value(), 0) << "the keys scroll";
    // Moves the cursor off the start as well, so both values checked in the second window differ
    // from those left in the first.
    m_box->moveCursor(QTextCursor::End);
    m_form.close();

    Form2 again;
    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
    QTextEdit* box = richTextBox(again);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->verticalScrollBar()->value(), 0);
    EXPECT_EQ(box->textCursor().position(), 0);
}

// Keys typed into the open window, as the user types them: the window
// hands them to the control with the focus, which must be the text.
TEST_F(Form2Test, ScrollsTheTextWithTheKeysAsSoonAsItOpens) {
    // Key events sent to a window reach a focus widget only once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_form));
    const QScrollBar* bar = m_box->verticalScrollBar();
    QTest::keyClick(m_form.windowHandle(), Qt::Key_PageDown);
    EXPECT_GT(bar->value(), 0) << "Page Down";
    QTest::keyClick(m_form.windowHandle(), Qt::Key_End);
    EXPECT_EQ(bar->value(), bar->maximum()) << "End";
    QTest::keyClick(m_form.windowHandle(), Qt::Key_Home);
    EXPECT_EQ(bar->value(), 0) << "Home";
}

TEST(Form2, ExecIsModalKeepsItsPlaceOverItsParentAndIgnoresEscape) {
    QWidget parent;
    // Centred on this parent, whose middle is (800, 500), the 388 by 564 form would start near
    // (606, 218), well away from ClientArea's (246, 136).
    parent.setGeometry(500, 300, 600, 400);
    parent.show();
    Form2 form(&parent);

    bool checked = false;
    bool timedOut = false;
    QTimer guard;
    guard.setSingleShot(true);
    // Ends a hanging exec() after five seconds; -1 differs from Rejected, so the test fails
    // instead of blocking.
    QObject::connect(&guard, &QTimer::timeout, &form, [&] {
        timedOut = true;
        form.done(-1);
    });
    guard.start(5000);
    // exec() blocks, so the checks are queued beforehand and run from its event loop, when the
    // form is already modal.
    QTimer::singleShot(0, &form, [&] {
        EXPECT_EQ(QApplication::activeModalWidget(), &form);
        EXPECT_EQ(form.geometry(), ClientArea) << "not centred on its parent";
        QTest::keyClick(richTextBox(form), Qt::Key_Escape);
        EXPECT_TRUE(form.isVisible()) << "only the title bar closes it";
        checked = true;
        form.close();
    });

    EXPECT_EQ(form.exec(), QDialog::Rejected);
    // Shows that the queued checks ran at all; without it, an exec() that returned early could
    // pass.
    EXPECT_TRUE(checked);
    EXPECT_FALSE(timedOut);
}

} // namespace
} // namespace tarvok
