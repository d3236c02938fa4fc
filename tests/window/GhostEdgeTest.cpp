// The ghost's edge on the board: black or white, whichever has the higher
// contrast with the window's ground by WCAG's relative luminance.

#include "paint/Theme.h"

#include <QPalette>

#include <gtest/gtest.h>

namespace tarvok {
namespace {

TEST(GhostEdge, IsBlackOrWhiteWhicheverStandsFurtherFromTheGround) {
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    struct Case {
        QColor ground;
        QColor edge;
    };
    // The contrasts worked out by hand: green is bright and blue dark to
    // the eye, and the greys straddle the luminance where both are equal.
    const Case cases[] = {
        {white, black},                 // 21 : 1
        {black, white},                 // 1 : 21
        {QColor(0, 255, 0), black},     // 15.3 : 1.4
        {QColor(0, 0, 255), white},     // 2.4 : 8.6
        {QColor(255, 0, 0), black},     // 5.3 : 4.0
        {QColor(200, 0, 200), white},   // 4.29 : 4.90
        {QColor(117, 117, 117), white}, // 4.56 : 4.61
        {QColor(118, 118, 118), black}, // 4.62 : 4.54
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ground.name().toStdString());
        QPalette palette;
        palette.setColor(QPalette::Window, c.ground);
        EXPECT_EQ(Theme::of(palette).previewOutline.name(), c.edge.name());
    }
}

} // namespace
} // namespace tarvok
