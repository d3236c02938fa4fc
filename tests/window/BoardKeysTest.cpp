// The board's keys as the man page and the README tell them: each key of
// the table has its entry in the man page's KEYS, tagged with its name and
// beginning with its words, and no entry there names a key the board does
// not take.

#include "window/BoardKeys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tarvok::test {
namespace {

std::string readFile(const char* path) {
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The entries of the man page's KEYS section: for each key its tag names,
// the text of its entry, its blanks collapsed.
std::map<std::string, std::string> keysOfTheManPage(const std::string& page) {
    std::map<std::string, std::string> entries;
    std::istringstream in(page);
    std::string line;
    bool inKeys = false;
    bool tagNext = false;
    std::vector<std::string> tagged;
    std::string body;
    const auto close = [&] {
        for (const std::string& key : tagged) {
            entries[key] = std::regex_replace(body, std::regex(" +"), " ");
        }
        tagged.clear();
        body.clear();
    };
    while (std::getline(in, line)) {
        if (line.rfind(".SH", 0) == 0) {
            close();
            inKeys = line == ".SH KEYS";
            continue;
        }
        if (!inKeys) {
            continue;
        }
        if (line == ".TP" || line == ".PP") {
            close();
            tagNext = line == ".TP";
            continue;
        }
        if (tagNext) {
            // ".B F6" or ".BR Left \", \" Right": the names between the quoted
            // separators.
            const std::string names = std::regex_replace(line, std::regex("\"[^\"]*\""), " ");
            std::istringstream words(names);
            std::string word;
            words >> word; // the macro
            while (words >> word) {
                tagged.push_back(word);
            }
            tagNext = false;
            continue;
        }
        if (!tagged.empty()) {
            body += (body.empty() ? "" : " ") + line;
        }
    }
    close();
    return entries;
}

TEST(BoardKeys, TheManPageHasAnEntryForEveryKeyAndNoOther) {
    const std::map<std::string, std::string> page = keysOfTheManPage(readFile(TARVOK_MAN_PAGE));
    std::set<std::string> inTable;
    for (const BoardKey& key : BoardKeys) {
        SCOPED_TRACE(std::string(key.name));
        inTable.insert(std::string(key.name));
        const auto entry = page.find(std::string(key.name));
        ASSERT_NE(entry, page.end()) << "no entry in the man page's KEYS";
        EXPECT_EQ(entry->second.substr(0, key.words.size()), key.words);
    }
    for (const auto& [name, text] : page) {
        EXPECT_EQ(inTable.count(name), 1U)
            << "the man page names a key the board does not take: " << name;
    }
}

TEST(BoardKeys, TheReadmeNamesEveryKey) {
    const std::string readme = readFile(TARVOK_README);
    const auto start = readme.find("### Playing by keyboard");
    ASSERT_NE(start, std::string::npos);
    const std::string section = readme.substr(start, readme.find("\n## ", start) - start);
    for (const BoardKey& key : BoardKeys) {
        const std::regex word("(^|[^A-Za-z0-9])" + std::string(key.name) + "([^A-Za-z0-9]|$)");
        EXPECT_TRUE(std::regex_search(section, word)) << key.name;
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
