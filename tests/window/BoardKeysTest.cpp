// The board's keys as the README tells them. (The man page's KEYS is held
// against the same table where the page is installed, in tests/install.)

#include "window/BoardKeys.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace tarvok::test {
namespace {

std::string readFile(const char* path) {
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(BoardKeys, TheReadmeNamesEveryKey) {
    const std::string readme = readFile(TARVOK_README);
    const auto start = readme.find("### Playing by keyboard");
    ASSERT_NE(start, std::string::npos);
    const std::string section = readme.substr(start, readme.find("\n## ", start) - start);
    const QString text = QString::fromStdString(section);
    for (const BoardKey& key : BoardKeys) {
        const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(QLatin1String(key.name)));
        EXPECT_TRUE(word.match(text).hasMatch()) << key.name;
    }
}

// Each key once, a letter only without a modifier.
TEST(BoardKeys, EachKeyDoesOneThing) {
    std::set<int> keys;
    for (const BoardKey& key : BoardKeys) {
        EXPECT_TRUE(keys.insert(key.key).second) << key.name;
        EXPECT_EQ(key.plainOnly, key.key >= Qt::Key_A && key.key <= Qt::Key_Z) << key.name;
    }
}

} // namespace
} // namespace tarvok::test
