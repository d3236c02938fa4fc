#include "app/Program.h"

#include "tests/window/WindowTestSupport.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QMessageBox>

namespace tarvok::test {
namespace {

// Some pixels drawn at a launcher's size: a null icon, or one whose SVG
// could not be read (a missing image plugin), draws nothing.
bool drawsAnIcon(const QIcon& icon) {
    const QImage image = icon.pixmap(48, 48).toImage();
    if (image.isNull()) {
        return false;
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                return true;
            }
        }
    }
    return false;
}

TEST(Program, NamesItselfAsItsLauncherDoes) {
    Program program;
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Tarvok"));
    EXPECT_EQ(QApplication::applicationVersion(), QStringLiteral(TARVOK_VERSION));
    EXPECT_EQ(QApplication::desktopFileName(), QStringLiteral("org.tarvok.Tarvok"));
    // The title is the game's name alone: no application display name is
    // appended to it.
    EXPECT_TRUE(QApplication::applicationDisplayName() == QApplication::applicationName());
}

// The icon's SVG is read once the first frame is painted, not before.
TEST(Program, SetsItsIconRightAfterTheFirstFrame) {
    QApplication::setWindowIcon(QIcon());
    Program program;
    EXPECT_TRUE(QApplication::windowIcon().isNull()) << "before the first frame";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.mainWindow()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return drawsAnIcon(program.mainWindow().windowIcon()); }));
}

TEST(Program, ShowsItsIconOnEveryWindow) {
    Program program;
    Form1& form = program.mainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_TRUE(QTest::qWaitFor([&] { return drawsAnIcon(form.windowIcon()); }));

    bool rulesSeen = false;
    onNextModal([&rulesSeen](QWidget* rules) {
        rulesSeen = true;
        EXPECT_TRUE(drawsAnIcon(rules->windowIcon())) << "rules window";
        rules->close();
    });
    form.findChild<QAction*>(QStringLiteral("Rules"))->trigger();
    EXPECT_TRUE(rulesSeen);

    bool boxSeen = false;
    onNextModal([&boxSeen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        boxSeen = true;
        EXPECT_TRUE(drawsAnIcon(box->windowIcon())) << "message box";
        box->button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Move")), Qt::LeftButton);
    EXPECT_TRUE(boxSeen);
}

// A box belongs to the game's window: it stays over it and opens centred
// on it, not somewhere on the screen. A window manager frames the box only
// after Qt has placed it, so the box may sit off by its title bar.
TEST(Program, OpensItsMessageBoxesOverTheGame) {
    Program program;
    Form1& form = program.mainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    bool boxSeen = false;
    onNextModal([&](QWidget* modal) {
        boxSeen = true;
        EXPECT_EQ(modal->parentWidget(), &form);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(modal));
        // The window manager's frame comes a moment after the box is exposed.
        const auto decoration = [modal] {
            return modal->frameGeometry().height() - modal->height();
        };
        const auto offCentre = [&] {
            return (modal->geometry().center() - form.geometry().center()).manhattanLength();
        };
        (void)QTest::qWaitFor([&] { return offCentre() <= 2 + decoration(); }, 5000);
        EXPECT_LE(offCentre(), 2 + decoration())
            << "box centred at " << modal->geometry().center().x() << ", "
            << modal->geometry().center().y();
        qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Move")), Qt::LeftButton);
    EXPECT_TRUE(boxSeen);
}

} // namespace
} // namespace tarvok::test
