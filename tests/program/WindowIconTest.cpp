#include "ui/Program.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QImage picture(const QIcon& icon, int size) {
    return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The title bar and the task bar show the drawings fitted to the pixel grid
// at their sizes, as committed; other sizes come from the SVG, not from a
// drawing scaled.
TEST(WindowIcon, ShowsTheFittedPicturesAtTheirSizesAndTheSvgAtOthers) {
    tarvok::Program program;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.mainWindow()));
    QTRY_VERIFY(!program.mainWindow().windowIcon().isNull());
    const QIcon icon = program.mainWindow().windowIcon();

    for (const int size : {TARVOK_ICON_SIZES}) {
        SCOPED_TRACE(size);
        const QImage drawn(QStringLiteral(TARVOK_ICONS "/%1x%1/apps/" TARVOK_APP_ID ".png").arg(size));
        ASSERT_FALSE(drawn.isNull());
        EXPECT_TRUE(picture(icon, size) == drawn.convertToFormat(QImage::Format_ARGB32));
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
    }
    const QIcon svg(QStringLiteral(TARVOK_SVG));
    EXPECT_TRUE(picture(icon, 64) == picture(svg, 64));
    EXPECT_TRUE(icon.availableSizes().contains(QSize(64, 64)));
}

} // namespace
