// The tree that cmake --install lays out, read as a desktop reads it: the
// launcher must start the installed program and show an installed icon,
// and each picture of that icon must load at the size its folder names;
// the metadata a software centre lists must name the installed program,
// rate its content and say in German what it is. The validators accept a
// launcher whose Exec or Icon names nothing, and metadata without either.

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>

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

// What the installed metadata says, as a software centre reads it.
struct Metainfo {
    bool read = false;
    QString type;                         // the component's
    std::map<QString, QString> summaries; // by language, "" for the untranslated one
    QStringList binaries;                 // <binary> in <provides>
    QString ratingType;
    std::map<QString, QString> rating; // by attribute
};

Metainfo installedMetainfo() {
    Metainfo info;
    QFile file(Root + QStringLiteral("/share/metainfo/" TARVOK_APP_ID ".metainfo.xml"));
    if (!file.open(QIODevice::ReadOnly)) {
        return info;
    }
    QXmlStreamReader xml(&file);
    QStringList open;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::EndElement) {
            open.removeLast();
        }
        if (!xml.isStartElement()) {
            continue;
        }
        const QString name = xml.name().toString();
        const QString parent = open.isEmpty() ? QString() : open.last();
        open.append(name);
        const QXmlStreamAttributes attributes = xml.attributes();
        if (name == u"component" && parent.isEmpty()) {
            info.type = attributes.value(QStringLiteral("type")).toString();
        } else if (name == u"summary" && parent == u"component") {
            const QString language = attributes.value(QStringLiteral("xml:lang")).toString();
            info.summaries[language] = xml.readElementText();
            open.removeLast();
        } else if (name == u"binary" && parent == u"provides") {
            info.binaries.append(xml.readElementText());
            open.removeLast();
        } else if (name == u"content_rating") {
            info.ratingType = attributes.value(QStringLiteral("type")).toString();
        } else if (name == u"content_attribute" && parent == u"content_rating") {
            const QString id = attributes.value(QStringLiteral("id")).toString();
            info.rating[id] = xml.readElementText();
            open.removeLast();
        }
    }
    info.read = !xml.hasError();
    return info;
}

TEST(InstalledMetainfo, ProvidesTheInstalledProgram) {
    const Metainfo info = installedMetainfo();
    ASSERT_TRUE(info.read);
    ASSERT_EQ(info.binaries.size(), 1) << info.binaries.join(u' ').toStdString();
    // Found on the PATH, where the tree installs it.
    const QFileInfo installed(Root + QStringLiteral("/" TARVOK_BINDIR "/") + info.binaries.front());
    EXPECT_TRUE(installed.isFile() && installed.isExecutable())
        << "<binary>" << info.binaries.front().toStdString() << " is not in " TARVOK_BINDIR;
}

// A software centre lists a desktop application among the applications,
// with its launcher; a console application among command-line tools.
TEST(InstalledMetainfo, IsADesktopApplication) {
    const Metainfo info = installedMetainfo();
    ASSERT_TRUE(info.read);
    EXPECT_EQ(info.type, QStringLiteral("desktop-application"));
}

// A software centre with parental controls hides a game that has no
// rating. Every attribute of OARS 1.1 is said outright, each "none", as
// the desktops' own board games say them.
TEST(InstalledMetainfo, RatesItsContentSuitableForEveryAge) {
    const Metainfo info = installedMetainfo();
    ASSERT_TRUE(info.read);
    EXPECT_EQ(info.ratingType, QStringLiteral("oars-1.1"));
    const char* const attributes[] = {
        "violence-cartoon", "violence-fantasy",     "violence-realistic", "violence-bloodshed",
        "violence-sexual",  "violence-desecration", "violence-slavery",   "violence-worship",
        "drugs-alcohol",    "drugs-narcotics",      "drugs-tobacco",      "sex-nudity",
        "sex-themes",       "sex-homosexuality",    "sex-prostitution",   "sex-adultery",
        "sex-appearance",   "language-profanity",   "language-humor",     "language-discrimination",
        "social-chat",      "social-info",          "social-audio",       "social-location",
        "social-contacts",  "money-purchasing",     "money-gambling",
    };
    std::map<QString, QString> expected;
    for (const char* id : attributes) {
        expected[QString::fromLatin1(id)] = QStringLiteral("none");
    }
    EXPECT_TRUE(info.rating == expected) << info.rating.size() << " attributes";
}

// The German summary says what the game's German help says it is.
TEST(InstalledMetainfo, SaysInGermanWhatTheGameIs) {
    const Metainfo info = installedMetainfo();
    ASSERT_TRUE(info.read);
    ASSERT_TRUE(info.summaries.count(QStringLiteral("de")));
    QProcess program;
    program.start(Root + QStringLiteral("/" TARVOK_BINDIR "/tarvok"), {QStringLiteral("--help")});
    ASSERT_TRUE(program.waitForFinished(30'000));
    const QString help = QString::fromUtf8(program.readAllStandardOutput());
    const QString german = info.summaries.at(QStringLiteral("de"));
    EXPECT_TRUE(help.contains(QStringLiteral("\nTarvok, ein ") + german + QStringLiteral(".\n")))
        << german.toStdString() << "\nnot in\n"
        << help.toStdString();
    ASSERT_TRUE(info.summaries.count(QString()));
    EXPECT_NE(german, info.summaries.at(QString()));
}

} // namespace
