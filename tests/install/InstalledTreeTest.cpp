// The tree that cmake --install lays out, read as a desktop reads it: the
// launcher must start the installed program and show an installed icon,
// and each picture of that icon must load at the size its folder names.
// Both validators accept a launcher whose Exec or Icon names nothing.

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

const QString Root = QStringLiteral(TARVOK_INSTALLED_TREE);

// The value of a key of the [Desktop Entry] group: the launcher's first.
QString launcherValue(const QString& key) {
    QFile file(Root + QStringLiteral("/share/applications/" TARVOK_APP_ID ".desktop"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(key),
                                  QRegularExpression::MultilineOption);
    return line.match(QString::fromUtf8(file.readAll())).captured(1);
}

TEST(InstalledLauncher, StartsTheInstalledProgram) {
    // Exec names the program, found on the PATH, where the tree installs it.
    const QString program = launcherValue(QStringLiteral("Exec")).section(u' ', 0, 0);
    ASSERT_FALSE(program.isEmpty());
    const QFileInfo installed(Root + QStringLiteral("/" TARVOK_BINDIR "/") + program);
    EXPECT_TRUE(installed.isFile() && installed.isExecutable())
        << "Exec=" << program.toStdString() << " is not in " TARVOK_BINDIR;
}

TEST(InstalledLauncher, ShowsAnIconInstalledAtEverySize) {
    const QString icon = launcherValue(QStringLiteral("Icon"));
    ASSERT_FALSE(icon.isEmpty());
    const QString themed = Root + QStringLiteral("/share/icons/hicolor/");
    EXPECT_TRUE(QFileInfo::exists(themed + QStringLiteral("scalable/apps/") + icon +
                                  QStringLiteral(".svg")))
        << "Icon=" << icon.toStdString();
    for (const int size : {TARVOK_DRAWN_SIZES}) {
        SCOPED_TRACE(size);
        QImageReader reader(themed + QStringLiteral("%1x%1/apps/").arg(size) + icon +
                            QStringLiteral(".png"));
        const QImage picture = reader.read();
        ASSERT_FALSE(picture.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(picture.width(), size);
        EXPECT_EQ(picture.height(), size);
    }
}

} // namespace
