// The board's picture follows the palette it is shown with: a window that
// becomes active or inactive, and a palette that changes while the game
// runs, show the board as a window that had those colours all along.

#include "tests/window/ScreenPictures.h"
#include "tests/window/WindowTestSupport.h"

#include "paint/BoardPicture.h"

#include <QLayout>
#include <QPalette>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleFactory>

#include <optional>
#include <ostream>

namespace tarvok::test {
namespace {

// adwaita-qt6's light palette: the window text of an inactive window is a
// faint grey.
constexpr QRgb ActiveText = 0xff2e3436;
constexpr QRgb InactiveText = 0xff929595;
constexpr QRgb OtherText = 0xff8b0000;
constexpr QRgb OtherGround = 0xffe8e0d0;

QPalette paletteWith(QPalette palette, QRgb active, QRgb inactive) {
    palette.setColor(QPalette::Active, QPalette::WindowText, active);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, inactive);
    return palette;
}

QImage board(const QImage& client) {
    return client.copy(BoardPicture::Area);
}

// What differs, for a failure message.
std::string difference(const QImage& seen, const QImage& expected) {
    int count = 0;
    std::optional<QPoint> first;
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x) {
            if (seen.pixel(x, y) != expected.pixel(x, y)) {
                ++count;
                if (!first) {
                    first = QPoint(x, y);
                }
            }
        }
    }
    if (!first) {
        return "no pixel differs";
    }
    return std::to_string(count) + " pixels differ, the first at " + std::to_string(first->x()) +
           ", " + std::to_string(first->y()) + ": " +
           QColor(seen.pixel(*first)).name().toStdString() + " in place of " +
           QColor(expected.pixel(*first)).name().toStdString();
}

// The same game on a window whose palette has the one text colour in both
// states and that is never shown: the board as it must look.
QImage expected(QRgb text, std::optional<QPoint> moved, const QPalette& palette) {
    ScriptedDialogs boxes = windowDialogs();
    ChosenRandom chosen;
    Form1 reference(boxes, chosen.source());
    reference.setPalette(paletteWith(palette, text, text));
    reference.layout()->activate(); // the client area at its size, though never shown
    chosen.push({startingNumber(4), startingNumber(3)});
    QTest::mouseClick(reference.findChild<QPushButton*>(QStringLiteral("New")), Qt::LeftButton);
    if (moved) {
        QTest::mouseDClick(reference.centralWidget(), Qt::LeftButton, {}, *moved);
    }
    return board(clientPicture(reference));
}

class PaletteFollowing : public WindowTest {
protected:
    void SetUp() override {
        form.setPalette(paletteWith(form.palette(), ActiveText, InactiveText));
        WindowTest::SetUp();
    }

    void deactivate() {
        other.show();
        QApplication::setActiveWindow(&other);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !form.isActiveWindow(); }));
    }

    // The first face of white's die that moves it.
    QPoint whiteFaceThatMoves() {
        for (int y = 460; y < 600; ++y) {
            for (int x = 40; x < 140; ++x) {
                const FaceHit hit = static_cast<BoardSurface*>(client())->faceAt({x, y});
                if (hit.face &&
                    form.session().position().whatFaceDoes(hit.node, *hit.face).result ==
                        PlayResult::Moves) {
                    return {x, y};
                }
            }
        }
        ADD_FAILURE() << "no face of white's die moves";
        return {};
    }

    void expectBoard(QRgb text, std::optional<QPoint> moved, const QPalette& palette = {}) {
        const QImage seen = board(clientOnScreen(form));
        const QImage wanted = expected(text, moved, palette);
        EXPECT_TRUE(seen == wanted) << difference(seen, wanted);
    }

    QWidget other;
};

TEST_F(PaletteFollowing, DrawsEveryLineInTheActiveWindowTextAfterANewGame) {
    activate();
    newGame(4, 3);
    expectBoard(ActiveText, std::nullopt);
}

TEST_F(PaletteFollowing, TurnsEveryLineFaintAndBackAsTheWindowLosesAndRegainsTheFocus) {
    activate();
    newGame(4, 3);
    deactivate();
    expectBoard(InactiveText, std::nullopt);

    // Moved while inactive: the lines redrawn beside the die are faint too.
    const QPoint face = whiteFaceThatMoves();
    doubleClick(face);
    expectBoard(InactiveText, face);

    activate();
    expectBoard(ActiveText, face);
}

TEST_F(PaletteFollowing, TakesAPaletteThatChangesWhileItRuns) {
    activate();
    newGame(4, 3);
    QPalette changed = paletteWith(form.palette(), OtherText, OtherText);
    changed.setColor(QPalette::Window, OtherGround);
    form.setPalette(changed);
    QPalette ground;
    ground.setColor(QPalette::Window, OtherGround);
    expectBoard(OtherText, std::nullopt, ground);
}

// Debian's adwaita-qt6, as a GNOME user picks it for Qt programs, whose
// palette turns the window text faint in an inactive window. On X11 the
// window manager makes the window active, as a desktop does.
TEST(AdwaitaBoard, DrawsEveryLineInTheWindowTextOfTheActiveWindow) {
    QStyle* adwaita = QStyleFactory::create(QStringLiteral("Adwaita"));
    ASSERT_NE(adwaita, nullptr) << "adwaita-qt6 is not installed";
    const QString before = QApplication::style()->name();
    QApplication::setStyle(adwaita);
    const auto restore = qScopeGuard([&] { QApplication::setStyle(before); });
    ASSERT_EQ(QApplication::palette().color(QPalette::Active, QPalette::WindowText).rgb(),
              ActiveText);
    ASSERT_EQ(QApplication::palette().color(QPalette::Inactive, QPalette::WindowText).rgb(),
              InactiveText);

    ScriptedDialogs boxes = windowDialogs();
    ChosenRandom chosen;
    Form1 form(boxes, chosen.source());
    form.show();
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QApplication::setActiveWindow(&form);
    }
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    chosen.push({startingNumber(4), startingNumber(3)});
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("New")), Qt::LeftButton);

    const QImage seen = board(clientOnScreen(form));
    const QImage wanted = expected(ActiveText, std::nullopt, QApplication::palette());
    EXPECT_TRUE(seen == wanted) << difference(seen, wanted);
    int faint = 0;
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x) {
            faint += seen.pixel(x, y) == InactiveText;
        }
    }
    EXPECT_EQ(faint, 0);
}

} // namespace
} // namespace tarvok::test
