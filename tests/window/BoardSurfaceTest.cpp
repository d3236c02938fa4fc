#include "window/BoardSurface.h"

#include "tests/common/ScriptedDialogs.h"
#include "window/GameSession.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tarvok::test {
namespace {

// A screen at a fractional scale factor reports the pointer between
// logical pixels: at 1.5, device pixel 151 lies at 100.67. A double-click
// there chooses the face of the pixel that holds the point, 100, whose face
// the user sees under the pointer.
TEST(BoardSurface, NamesThePixelThatHoldsAPointBetweenPixels) {
    const Node G1{1, 7};
    const Node beyondA1{0, 1}; // left of the board's first column
    struct Case {
        QPointF at;
        FaceHit face; // the face of the pixel that holds the point
    };
    // Rounded to the nearest pixel instead, or cut toward 0, each point
    // but the first would name the face beside.
    const Case cases[] = {
        {{100, 525}, {G1, Face::Top}},
        {{100 + 2 / 3.0, 525 + 1 / 3.0}, {G1, Face::Top}}, // device pixel (151, 788) at 1.5
        {{100.5, 525.5}, {G1, Face::Top}},
        {{77.999, 546.999}, {G1, Face::West}},
        {{-18.5, 56}, {beyondA1, Face::West}}, // left of the surface, as a held button reports it
    };
    ScriptedDialogs dialogs;
    GameSession session(dialogs);
    BoardSurface surface(session);
    surface.drawing().penWidth = 2; // as once a die is drawn
    std::vector<FaceHit> chosen;
    QObject::connect(&surface, &BoardSurface::faceChosen,
                     [&chosen](FaceHit hit) { chosen.push_back(hit); });
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "at " << c.at.x() << ", " << c.at.y());
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, c.at, c.at, Qt::LeftButton,
                                Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&surface, &doubleClick);
        ASSERT_EQ(chosen.size(), 1U);
        EXPECT_EQ(chosen.front(), c.face);
        chosen.clear();
    }
}

} // namespace
} // namespace tarvok::test
