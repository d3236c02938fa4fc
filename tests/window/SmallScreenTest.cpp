// The note that S and L show for the eye, on a screen hardly taller than the
// window: inside the window, on the screen, and off every die's cross,
// wherever the keyboard's die stands among the others. Runs on a 1280 x 720
// X server with a window manager; on any other screen it has nothing to
// check.

#include "MarkChecks.h"
#include "WindowTestSupport.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

namespace tarvok::test {
namespace {

class SmallScreen : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (QGuiApplication::platformName() != QLatin1String("xcb") ||
            form.screen()->geometry().height() > 720) {
            GTEST_SKIP() << "for an X screen 720 pixels high";
        }
        activate();
    }

    BoardSurface* board() { return static_cast<BoardSurface*>(client()); }
};

// Up to seven dice a side on nodes drawn at random, the keyboard on any of
// them, then S, or a move and L, which says its result, the longest of the
// texts: 80 tries from a fixed seed.
TEST_F(SmallScreen, TheNoteCoversNoDieAndStaysOnTheScreen) {
    // Real dice, each turned its own way.
    const std::array<std::string_view, 7> faces{"5631", "1453", "2136", "4512",
                                                "1324", "1245", "1532"};
    std::mt19937 random(32);
    const auto below = [&random](int n) {
        return std::uniform_int_distribution<int>(0, n - 1)(random);
    };
    const QRect screen = form.screen()->geometry();
    for (int trial = 0; trial < 80; ++trial) {
        SCOPED_TRACE(::testing::Message() << "try " << trial);
        std::array<int, 49> nodes{};
        for (int i = 0; i < 49; ++i) {
            nodes[i] = i;
        }
        std::shuffle(nodes.begin(), nodes.end(), random);
        std::array<std::string, 49> tokens;
        tokens.fill(".....");
        const int white = 1 + below(7);
        const int black = 1 + below(7);
        std::vector<Node> dice;
        for (int d = 0; d < white + black; ++d) {
            tokens[nodes[d]] = (d < white ? "W" : "B") + std::string(faces[below(7)]);
            dice.push_back({std::int16_t(nodes[d] % 7 + 1), std::int16_t(nodes[d] / 7 + 1)});
        }
        std::string text;
        for (int i = 0; i < 49; ++i) {
            text += tokens[i] + (i % 7 == 6 ? "\n" : " ");
        }
        showPosition(text, below(2) ? Side::White : Side::Black);
        if (trial % 2) {
            for (std::size_t d = 0; d < dice.size(); ++d) {
                const FacePlay play = state().whatFaceDoes(dice[d], ScreenRound[trial % 5]);
                if (play.result == PlayResult::Moves) {
                    ASSERT_TRUE(form.session().play(dice[d], ScreenRound[trial % 5]));
                    break;
                }
            }
        }
        control("New")->setFocus();
        key(Qt::Key_F6);
        for (int steps = below(white + black); steps > 0; --steps) {
            key(Qt::Key_Right);
        }
        const Node on = board()->focusedFace().value().node;
        key(trial % 2 ? Qt::Key_L : Qt::Key_S);
        const auto* note = form.findChild<QLabel*>(QStringLiteral("Note"));
        ASSERT_TRUE(note && note->isVisible());
        const QRect place = note->geometry();
        SCOPED_TRACE(::testing::Message() << "the keyboard on " << rowLetter(on.row) << on.column
                                          << ", the note at " << place.x() << ", " << place.y()
                                          << ", " << place.width() << " x " << place.height());
        EXPECT_TRUE(board()->rect().contains(place)) << "outside the window";
        EXPECT_TRUE(screen.contains(QRect(board()->mapToGlobal(place.topLeft()), place.size())))
            << "off the screen";
        std::vector<Node> standing;
        for (const Side side : BothSides) {
            for (int slot = 1; slot <= state().count(side); ++slot) {
                standing.push_back(state().dice(side)[slot].Pos);
            }
        }
        for (const Node die : standing) {
            EXPECT_FALSE(crossOf(die).adjusted(-2, -2, 2, 2).intersects(place))
                << "over the die on " << rowLetter(die.row) << die.column;
        }
        key(Qt::Key_Escape);
    }
}

} // namespace
} // namespace tarvok::test
