#include "app/Program.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QMap>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QImage picture(const QIcon& icon, int size) {
    return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The pictures drawn by hand, by size: what lies under resources/icons, not
// the build's list of sizes, which the program's own icon is made from.
QMap<int, QImage> drawnPictures() {
    QMap<int, QImage> drawn;
    const QDir icons(QStringLiteral(TARVOK_ICONS));
    for (const QString& folder : icons.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const int size = folder.section(u'x', 0, 0).toInt();
        const QImage image(icons.filePath(folder + QStringLiteral("/apps/" TARVOK_APP_ID ".png")));
        if (size > 0 && folder == QStringLiteral("%1x%1").arg(size) && !image.isNull()) {
            drawn.insert(size, image.convertToFormat(QImage::Format_ARGB32));
        }
    }
    return drawn;
}

// The title bar and the task bar show the drawings fitted to the pixel grid
// at their sizes, as committed; every other size comes from the SVG, not
// from a drawing scaled.
TEST(WindowIcon, ShowsTheDrawnPicturesAtTheirSizesAndTheSvgAtAllOthers) {
    tarvok::Program program;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.mainWindow()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !program.mainWindow().windowIcon().isNull(); }));
    const QIcon icon = program.mainWindow().windowIcon();
    const QMap<int, QImage> drawn = drawnPictures();
    ASSERT_GE(drawn.size(), 3) << TARVOK_ICONS;
    const QIcon svg(QStringLiteral(TARVOK_SVG));

    for (int size = 16; size <= 64; ++size) {
        SCOPED_TRACE(size);
        const QImage shown = picture(icon, size);
        if (drawn.contains(size)) {
            EXPECT_TRUE(shown == drawn[size]) << "not the drawn picture";
            EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        } else {
            EXPECT_TRUE(shown == picture(svg, size)) << "not the SVG";
        }
    }
    EXPECT_TRUE(icon.availableSizes().contains(QSize(64, 64)));
}

} // namespace
