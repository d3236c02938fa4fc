#include "ui/BoardSurface.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tarvok::test {
namespace {

// A screen at a fractional scale factor reports the pointer between
// logical pixels: at 1.5, device pixel 151 lies at 100.67. A double-click
// and a move there name the pixel that holds the point, 100, whose face
// the user sees under the pointer.
TEST(BoardSurface, NamesThePixelThatHoldsAPointBetweenPixels) {
    struct Case {
        QPointF at;
        QPoint pixel;
    };
    const Case cases[] = {
        {{100, 525}, {100, 525}},
        {{100 + 2 / 3.0, 525 + 1 / 3.0}, {100, 525}}, // device pixel (151, 788) at 1.5
        {{100.5, 525.5}, {100, 525}},
        {{77.999, 546.999}, {77, 546}},
        {{-0.5, 3.5}, {-1, 3}}, // left of the surface, as a held button reports it
    };
    BoardSurface surface;
    QSignalSpy doubleClicks(&surface, &BoardSurface::doubleClicked);
    QSignalSpy moves(&surface, &BoardSurface::pointerMoved);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "at " << c.at.x() << ", " << c.at.y());
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, c.at, c.at, Qt::LeftButton,
                                Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&surface, &doubleClick);
        QMouseEvent move(QEvent::MouseMove, c.at, c.at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&surface, &move);
        ASSERT_EQ(doubleClicks.size(), 1);
        ASSERT_EQ(moves.size(), 1);
        EXPECT_EQ(doubleClicks.takeFirst().at(0).toPoint(), c.pixel);
        EXPECT_EQ(moves.takeFirst().at(0).toPoint(), c.pixel);
    }
}

} // namespace
} // namespace tarvok::test
