// The man page that cmake --install lays out, read as man shows it, held
// against the installed program: its options, how it ends, and what the
// page says of the game. No validator reads what a man page says. Each
// section's text and its tagged entries (an option, a key) are at hand
// through page().section(NAME).

#include "tests/program/RunProgram.h"
#include "window/BoardKeys.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string Root = TARVOK_INSTALLED_TREE;
const std::string PagePath = Root + "/" TARVOK_MANDIR "/man6/tarvok.6";
const std::string Program = Root + "/" TARVOK_BINDIR "/tarvok";

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
}

// The escapes the page uses, as they print.
std::string printed(std::string text) {
    for (const auto& [escape, shown] :
         std::initializer_list<std::pair<const char*, const char*>>{{"\\-", "-"},
                                                                    {"\\fB", ""},
                                                                    {"\\fI", ""},
                                                                    {"\\fR", ""},
                                                                    {"\\fP", ""},
                                                                    {"\\(->", "→"},
                                                                    {"\\(:a", "ä"},
                                                                    {"\\(:o", "ö"},
                                                                    {"\\(:u", "ü"},
                                                                    {"\\&", ""}}) {
        replaceAll(text, escape, shown);
    }
    return text;
}

// A font macro's words as they print: .B and .I join them with spaces,
// the alternating ones (.BR, .BI, .RI, ...) with nothing.
std::string fontMacroText(const std::string& macro, const std::string& arguments) {
    std::vector<std::string> words;
    for (std::size_t i = 0; i < arguments.size();) {
        if (arguments[i] == ' ') {
            ++i;
        } else if (arguments[i] == '"') {
            const std::size_t end = std::min(arguments.find('"', i + 1), arguments.size());
            words.push_back(arguments.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            const std::size_t end = std::min(arguments.find(' ', i), arguments.size());
            words.push_back(arguments.substr(i, end - i));
            i = end;
        }
    }
    std::string text;
    for (const std::string& word : words) {
        text += (text.empty() || macro.size() == 2 ? "" : " ") + word;
    }
    return text;
}

struct Entry {
    std::string tag;  // the line after .TP
    std::string text; // the paragraph it tags, its lines joined by spaces
};

struct Section {
    std::string text; // every line of it, printed, joined by spaces
    std::vector<Entry> entries;
};

// The page by its .SH headings, with the .TP entries of each.
struct ManPage {
    std::string source;
    std::string heading; // the .TH line
    std::map<std::string, Section> sections;

    explicit ManPage(const std::string& path) : source(readFile(path)) {
        std::istringstream lines(source);
        Section* section = nullptr;
        Entry* entry = nullptr;
        bool tagNext = false;
        for (std::string line; std::getline(lines, line);) {
            std::string text = line;
            if (line.rfind(".TH ", 0) == 0) {
                heading = line;
                continue;
            }
            if (line.rfind(".SH ", 0) == 0) {
                std::string name = line.substr(4);
                replaceAll(name, "\"", "");
                section = &sections[name];
                entry = nullptr;
                continue;
            }
            if (line.rfind(".TP", 0) == 0) {
                tagNext = true;
                continue;
            }
            if (line.rfind(".PP", 0) == 0 || line.rfind(".SS", 0) == 0) {
                entry = nullptr;
                continue;
            }
            if (line.rfind(".", 0) == 0) {
                const std::size_t space = std::min(line.find(' '), line.size());
                const std::string macro = line.substr(1, space - 1);
                if (macro.empty() || macro.size() > 2 || macro == "R" ||
                    macro.find_first_not_of("BIR") != std::string::npos) {
                    continue; // .br and the like: no words of their own
                }
                text = fontMacroText(macro, line.substr(std::min(space + 1, line.size())));
            }
            text = printed(text);
            if (!section) {
                continue;
            }
            section->text += (section->text.empty() ? "" : " ") + text;
            if (tagNext) {
                section->entries.push_back({text, {}});
                entry = &section->entries.back();
                tagNext = false;
            } else if (entry) {
                entry->text += (entry->text.empty() ? "" : " ") + text;
            }
        }
    }

    const Section& section(const std::string& name) const {
        static const Section none;
        const auto found = sections.find(name);
        return found == sections.end() ? none : found->second;
    }
};

const ManPage& page() {
    static const ManPage installed(PagePath);
    return installed;
}

// The words of a text that match pattern, in order. (Qt's expressions:
// GCC 12 warns of std::regex under the sanitizers.)
std::vector<std::string> matches(const std::string& text, const std::string& pattern) {
    std::vector<std::string> found;
    const QRegularExpression expression(QString::fromStdString(pattern));
    for (const QRegularExpressionMatch& match :
         expression.globalMatch(QString::fromStdString(text))) {
        found.push_back(match.captured().toStdString());
    }
    return found;
}

bool contains(const std::string& text, const std::string& pattern) {
    return !matches(text, pattern).empty();
}

TEST(ManPage, HeadsItselfInTheSectionItIsInstalledIn) {
    ASSERT_FALSE(page().source.empty()) << "nothing installed at " << PagePath;
    // .TH TITLE SECTION DATE SOURCE MANUAL: games are in section 6.
    const QRegularExpressionMatch heading =
        QRegularExpression(
            QStringLiteral(R"re(^\.TH (\S+) (\S+) "([^"]*)" "([^"]*)" "([^"]*)"$)re"))
            .match(QString::fromStdString(page().heading));
    ASSERT_TRUE(heading.hasMatch()) << page().heading;
    EXPECT_EQ(heading.captured(1), QStringLiteral("TARVOK"));
    EXPECT_EQ(heading.captured(2), QStringLiteral("6"));
    EXPECT_EQ(heading.captured(5), QStringLiteral("Games"));
    for (const char* name : {"NAME", "SYNOPSIS", "DESCRIPTION", "KEYS", "OPTIONS", "EXIT STATUS"}) {
        EXPECT_FALSE(page().section(name).text.empty()) << "no section " << name;
    }
    EXPECT_EQ(page().section("NAME").text.rfind("tarvok - ", 0), 0u)
        << "the NAME line names the program: " << page().section("NAME").text;
}

TEST(ManPage, HoldsNoPlaceholder) {
    ASSERT_FALSE(page().source.empty()) << "nothing installed at " << PagePath;
    for (const char* placeholder :
         {R"(@[A-Za-z_]+@)", R"(\$\{[A-Za-z_]+\})", "TODO", "FIXME", "XXX"}) {
        const std::vector<std::string> found = matches(page().source, placeholder);
        EXPECT_TRUE(found.empty()) << found.front();
    }
}

// Every option the program's help names, "--" of its usage line among
// them, has an entry of its own among the options; a name elsewhere (the
// synopsis, the exit status) says nothing of what the option does.
TEST(ManPage, HasAnEntryForEveryOptionTheProgramNames) {
    std::set<std::string> options;
    for (const char* help : {"--help", "--help-all"}) {
        const Outcome run = runProgram(Program, {help});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("  -", 0) == 0) {
                const std::string usage = line.substr(2, line.find("  ", 2) - 2);
                for (const std::string& option : matches(usage, "--?[a-z][a-z-]*")) {
                    options.insert(option);
                }
            } else if (line.find("[--]") != std::string::npos) {
                options.insert("--");
            }
        }
    }
    ASSERT_GT(options.size(), 20u) << "the help names hardly an option";
    ASSERT_TRUE(options.count("--")) << "the usage line no longer names --";

    std::set<std::string> described;
    for (const Entry& entry : page().section("OPTIONS").entries) {
        for (const std::string& option : matches(entry.tag, "--?[a-z][a-z-]*|--")) {
            described.insert(option);
        }
    }
    for (const std::string& option : options) {
        EXPECT_TRUE(described.count(option)) << "no entry for " << option;
    }
}

// The options the page says take their value after "=" too are the ones
// the program's help shows so ("-style STIL, -style=STIL").
TEST(ManPage, NamesTheOptionsThatTakeTheirValueAfterEquals) {
    const Outcome run = runProgram(Program, {"--help-all"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::set<std::string> inTheHelp;
    for (std::string option : matches(run.out, "-[a-z]+=")) {
        option.pop_back();
        inTheHelp.insert(option);
    }
    ASSERT_FALSE(inTheHelp.empty()) << run.out;

    const std::string& text = page().section("OPTIONS").text;
    const std::vector<std::string> sentence =
        matches(text, "Only [^.]* also take their value after =");
    ASSERT_EQ(sentence.size(), 1u) << text;
    const std::vector<std::string> named = matches(sentence.front(), "-[a-z]+");
    EXPECT_EQ(std::set<std::string>(named.begin(), named.end()), inTheHelp) << sentence.front();
}

// The statuses the page gives are the ones the installed program ends
// with: an answer, a refused line, and the end where no display is (Qt's
// abort today).
TEST(ManPage, GivesTheStatusesTheProgramEndsWith) {
    const Outcome answered = runProgram(Program, {"--version"});
    const Outcome refused = runProgram(Program, {"--no-such-option"});
    const Outcome missing = runProgram(Program, {"-style"});
    const Outcome noDisplay = runProgram(Program, {});
    ASSERT_TRUE(answered.finished && refused.finished && missing.finished && noDisplay.finished);
    EXPECT_EQ(refused.exitCode, missing.exitCode);
    // A shell reports a signal, as of Qt's abort, as 128 and its number.
    const int noDisplayStatus = noDisplay.signal ? 128 + noDisplay.signal : noDisplay.exitCode;
    const std::set<std::string> ended{std::to_string(answered.exitCode),
                                      std::to_string(refused.exitCode),
                                      std::to_string(noDisplayStatus)};

    const std::string& text = page().section("EXIT STATUS").text;
    const std::vector<std::string> numbers = matches(text, R"(\b[0-9]+\b)");
    EXPECT_EQ(std::set<std::string>(numbers.begin(), numbers.end()), ended) << text;
    EXPECT_NE(text.find(std::to_string(refused.exitCode) + " for an argument it does not take"),
              std::string::npos)
        << text;
}

TEST(ManPage, SaysHowADieTurns) {
    const std::string& text = page().section("DESCRIPTION").text;
    EXPECT_TRUE(contains(text, "row or column.*tipped over"));
    EXPECT_TRUE(contains(text, "diagonal move.*turned"));
}

// Down goes round the cross clockwise as it stands on the screen, north
// first, and then to the top in the middle.
TEST(ManPage, GivesTheOrderDownGoesRoundTheFaces) {
    const std::vector<Entry>& keys = page().section("KEYS").entries;
    const auto entry = std::find_if(keys.begin(), keys.end(), [](const Entry& e) {
        return e.tag.find("Down") != std::string::npos;
    });
    ASSERT_NE(entry, keys.end()) << "no entry for Down";
    const std::size_t down = entry->text.find("Down goes");
    ASSERT_NE(down, std::string::npos) << entry->text;
    const std::string sentence = entry->text.substr(down, entry->text.find(';', down) - down);
    const std::vector<std::string> faces = matches(sentence, "Nord|Ost|Süd|West|Oben");
    const std::vector<std::string> round{"Nord", "Ost", "Süd", "West", "Oben", "Nord"};
    EXPECT_EQ(faces, round) << sentence;
}

// The board's keys as its table has them: each key has its entry in KEYS,
// tagged with its name among others and beginning with its words, and no
// entry there names a key the board does not take.
TEST(ManPage, HasAnEntryForEveryKeyOfTheBoardAndNoOther) {
    std::map<std::string, std::string> tagged; // a key's name, its entry's text
    for (const Entry& entry : page().section("KEYS").entries) {
        for (const std::string& name : matches(entry.tag, "[^ ,]+")) {
            tagged[name] = entry.text;
        }
    }
    std::set<std::string> inTable;
    for (const tarvok::BoardKey& key : tarvok::BoardKeys) {
        SCOPED_TRACE(std::string(key.name));
        inTable.insert(std::string(key.name));
        const auto entry = tagged.find(std::string(key.name));
        ASSERT_NE(entry, tagged.end()) << "no entry in KEYS";
        EXPECT_EQ(entry->second.substr(0, key.words.size()), key.words);
    }
    for (const auto& [name, text] : tagged) {
        EXPECT_EQ(inTable.count(name), 1U) << "KEYS names a key the board does not take: " << name;
    }
}

} // namespace
