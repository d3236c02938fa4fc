// Every picture of the icon shows the die as the game draws a fresh one:
// 1 on top, a red pip in the middle of the white top face. Judged at the
// picture's middle, where each drawing, by hand or from the SVG, puts it.

#include <QDir>
#include <QIcon>
#include <QImage>

#include <gtest/gtest.h>

namespace {

constexpr QRgb PipRed = qRgb(0xc8, 0x10, 0x2e);
constexpr QRgb FaceWhite = qRgb(0xff, 0xff, 0xff);

QRgb at(const QImage& picture, int x, int y) {
    return picture.pixel(x, y) | 0xff000000u;
}

TEST(IconPictures, ShowTheRedPipInTheMiddleOfEveryPicture) {
    const QDir icons(QStringLiteral(TARVOK_ICONS));
    const QStringList folders = icons.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_FALSE(folders.isEmpty());
    for (const QString& folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        const QImage drawn(icons.filePath(folder + QStringLiteral("/apps/" TARVOK_APP_ID ".png")));
        ASSERT_FALSE(drawn.isNull());
        const int middle = (drawn.width() - 1) / 2;
        EXPECT_EQ(at(drawn, middle, middle), PipRed);
    }
    // The pip of the SVG: a circle of 2.5 of 48 units round the middle,
    // inside a top face of 10 units.
    const QIcon svg(QStringLiteral(TARVOK_SVG));
    for (const int size : {48, 64, 96, 128}) {
        SCOPED_TRACE(size);
        const QImage shown = svg.pixmap(size, size).toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.width(), size);
        EXPECT_EQ(at(shown, size / 2 - 1, size / 2 - 1), PipRed);
        EXPECT_EQ(at(shown, size * 27 / 48, size * 23 / 48), FaceWhite);
    }
}

} // namespace
