#include "rules/RtfReader.h"
#include "RulesSource.h"

#include <QFile>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace tarvok {
namespace {

std::string plainText(const QTextDocument& document) {
    return document.toPlainText().toStdString();
}

struct TextCase {
    const char* name;
    QByteArray source;
    std::string text; // blocks joined by '\n'
};

TEST(RtfReader, ReadsTheControlWordsOfTheRulesDocument) {
    const TextCase cases[] = {
        {"plain text", "{\\rtf1 Hallo Welt}", "Hallo Welt"},
        {"blank ends a control word", "{\\rtf1\\fs20 a\\tab\\tab b}", "a\t\tb"},
        {"digits after a word are its parameter", "{\\rtf1 1\\tab 2\\tab3}", "1\t2\t"},
        {"code page 1252", "{\\rtf1 \\'e4\\'f6\\'fc\\'df\\'dc\\'b0\\'C4\\'D6\\'80\\'84\\'93}",
         "äöüßÜ°ÄÖ€„“"},
        {"raw high byte read as code page 1252", "{\\rtf1 \xe4\x80}", "ä€"},
        {"escapes", "{\\rtf1 a\\\\b\\{c\\}d}", "a\\b{c}d"},
        {"line ends in the source", "{\\rtf1 ab\r\ncd\ne\rf}", "abcdef"},
        {"font table is not text",
         "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans Serif;}}\r\n\\f0 x}", "x"},
        {"pard changes nothing", "{\\rtf1\\pard a\\pard b}", "ab"},
        {"par ends a paragraph", "{\\rtf1 a\\par b}", "a\nb"},
        {"closing par adds no block", "{\\rtf1 a\r\n\\par }\r\n", "a"},
        {"empty paragraph between two", "{\\rtf1 a\\par\\par b}", "a\n\nb"},
        {"unknown words ignored", "{\\rtf1\\b fett\\b0 \\i0\\lang1031 x}", "fettx"},
        {"starred destination skipped", "{\\rtf1{\\*\\generator Riched20 10.0;}a}", "a"},
        {"colour table skipped", "{\\rtf1{\\colortbl ;\\red255\\green0\\blue0;}a}", "a"},
        {"unicode with one fallback", "{\\rtf1\\uc1\\u8364?x}", "x"},
        {"unicode with two hex fallbacks", "{\\rtf1\\uc2\\u8364\\'80\\'80x}", "x"},
        {"unicode without fallback", "{\\rtf1\\uc0\\u8364 x}", "x"},
        {"group end stops the fallback", "{\\rtf1{\\uc3\\u8364 a}bc}", "bc"},
        {"nothing after the outermost group", "{\\rtf1 a}b{c}", "a"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto document = readRtf(c.source);
        ASSERT_NE(document, nullptr);
        EXPECT_EQ(plainText(*document), c.text);
    }
}

struct TextRun {
    std::string text;
    QString family;
    qreal pointSize;
};

std::vector<TextRun> textRuns(const QTextDocument& document) {
    std::vector<TextRun> result;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            result.push_back({fragment.text().toStdString(),
                              format.fontFamilies().toStringList().value(0),
                              format.fontPointSize()});
        }
    }
    return result;
}

TEST(RtfReader, SetsTheTableFontAtTheSizeOfFs) {
    const auto document = readRtf("{\\rtf1\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans Serif;}}"
                                  "\\f0\\fs20 a{\\fs30 b}c\\fs99999999999 d\\fs0 e}");
    const std::vector<TextRun> found = textRuns(*document);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].text, "a");
    EXPECT_EQ(found[1].text, "b");
    EXPECT_EQ(found[2].text, "cde") << "out-of-range sizes are ignored";
    EXPECT_DOUBLE_EQ(found[0].pointSize, 10.0);
    EXPECT_DOUBLE_EQ(found[1].pointSize, 15.0);
    EXPECT_DOUBLE_EQ(found[2].pointSize, 10.0);
    for (const TextRun& run : found) {
        EXPECT_EQ(run.family, "MS Sans Serif");
    }
}

TEST(RtfReader, WithoutFontTableOrSizeUsesRtfDefaultSize) {
    const std::vector<TextRun> found = textRuns(*readRtf("{\\rtf1 a}"));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0].family.isEmpty());
    EXPECT_DOUBLE_EQ(found[0].pointSize, 12.0);
}

// What any input must give: every character of the result costs at least one
// byte of input, and only tabs among the control characters.
void expectBounded(const QByteArray& source) {
    const auto document = readRtf(source);
    ASSERT_NE(document, nullptr);
    const QString text = document->toPlainText();
    EXPECT_LE(text.size(), source.size());
    EXPECT_LE(document->blockCount(), source.size() / 4 + 1); // one per "\par"
    for (QChar c : text) {
        if (c == u'\n') {
            continue; // toPlainText's block separator
        }
        ASSERT_TRUE(c == u'\t' || c.unicode() >= 0x20) << "control character " << int(c.unicode());
    }
}

TEST(RtfReader, SurvivesMalformedInput) {
    const TextCase cases[] = {
        {"empty", "", ""},
        {"lone open brace", "{", ""},
        {"unbalanced closing braces", "}}}a{{{b", "ab"},
        {"lone backslash at the end", "{\\rtf1 ab\\", "ab"},
        {"hex escape at the end", "{\\rtf1 a\\'", "a"},
        {"hex escape with one digit", "{\\rtf1 a\\'4", "a4"},
        {"hex escape with no hex digits", "{\\rtf1 a\\'zz}", "azz"},
        {"truncated control word", "{\\rtf1 a\\pa", "a"},
        {"huge parameter", "{\\rtf1\\fs999999999999999999999999999999 a}", "a"},
        {"huge negative parameter", "{\\rtf1\\fs-999999999999999999999999 a}", "a"},
        {"huge fallback count", "{\\rtf1\\uc99999999999999\\u-3 abc}", ""},
        {"unicode at the end", "{\\rtf1 a\\u", "a"},
        {"embedded NUL and controls",
         QByteArray("{\\rtf1 a\0b\x01\x1b\x7f"
                    "c}",
                    15),
         "abc"},
        {"undefined code page bytes", "{\\rtf1 \\'81\\'8d\\'8f\\'90\\'9d\\'00\\'0a\\'0d.}", "."},
        {"unterminated font table", "{\\rtf1{\\fonttbl{\\f0 MS Sans", ""},
        {"star outside a group", "\\*abc", ""},
        {"uppercase after backslash", "{\\rtf1 \\Abc}", "bc"},
        {"long control word", "{\\rtf1 \\" + QByteArray(100000, 'x') + " y}", "y"},
        {"long font name", "{\\rtf1{\\fonttbl{\\f0 " + QByteArray(100000, 'n') + ";}}z}", "z"},
        {"deep groups", QByteArray(100000, '{') + "a" + QByteArray(100000, '}') + "b", "a"},
        {"many paragraphs", "{\\rtf1 " + QByteArray("\\par ").repeated(1000) + "x}",
         std::string(1000, '\n') + "x"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        expectBounded(c.source);
        EXPECT_EQ(plainText(*readRtf(c.source)), c.text);
    }

    QByteArray everyByte;
    for (int b = 0; b < 256; ++b) {
        everyByte.append(char(b));
    }
    SCOPED_TRACE("every byte value");
    expectBounded(everyByte);
    expectBounded("{\\rtf1 " + everyByte);
}

TEST(RtfReader, SurvivesEveryTruncationOfTheRulesDocument) {
    const QByteArray source = rulesSource();
    for (qsizetype length = 0; length <= source.size(); ++length) {
        SCOPED_TRACE(length);
        expectBounded(source.first(length));
    }
}

// Random sequences of RTF's own tokens and bytes reach far more states than
// random bytes alone; the seeds make any failure reproducible.
TEST(RtfReader, SurvivesRandomTokenSoup) {
    const std::vector<QByteArray> tokens = {
        "{",
        "}",
        "\\",
        "\\'",
        "e4",
        "z",
        "\\par",
        "\\tab",
        "\\u",
        "\\uc",
        "\\f",
        "\\fs",
        "\\*",
        "-",
        "7",
        "999999999999",
        " ",
        "\r\n",
        "\\fonttbl",
        ";",
        "a",
        "\\pard",
        QByteArray(1, '\0'),
        "\xff",
        "\\colortbl",
        "\\\\",
        "\\{",
        "\\}",
    };
    for (unsigned seed = 1; seed <= 1000; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        std::uniform_int_distribution<std::size_t> pick(0, tokens.size() - 1);
        std::uniform_int_distribution<int> length(0, 300);
        QByteArray source;
        for (int n = length(random); n > 0; --n) {
            source += tokens[pick(random)];
        }
        expectBounded(source);
    }
}

// Runs of text that change size at every character: each one is a fragment
// of its own, which once made every insertion lay the growing paragraph out
// anew.
QByteArray sizeRuns(qsizetype bytes) {
    const QByteArray run = "\\fs20 a\\fs22 b";
    return "{\\rtf1 " + run.repeated(bytes / run.size()) + "}";
}

// Seconds for one read of the source, averaged over `times` reads.
double secondsToRead(const QByteArray& source, int times) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < times; ++i) {
        readRtf(source);
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return took.count() / times;
}

// Linear work: sixteen times the input may take about sixteen times as long
// (Qt's own fragment tree adds a little), never the 256 times of quadratic
// work. A ratio within one run, so the speed of the machine does not matter.
// The smaller input is read sixteen times over so that both timings are long
// enough to be steady, and the best of three rounds counts: a busy machine
// can only slow one of the pair down, never make the work linear.
TEST(RtfReader, ReadsSixteenTimesTheInputInAtMostThirtyTimesTheTime) {
    const QByteArray small = sizeRuns(64 * 1024);
    const QByteArray large = sizeRuns(1024 * 1024);
    double best = std::numeric_limits<double>::infinity();
    for (int round = 0; round < 3; ++round) {
        const double smallSeconds = secondsToRead(small, 16);
        const double largeSeconds = secondsToRead(large, 1);
        std::cout << "64 KiB: " << smallSeconds * 1000 << " ms, 1 MiB: " << largeSeconds * 1000
                  << " ms\n";
        best = std::min(best, largeSeconds / smallSeconds);
    }
    EXPECT_LE(best, 30);
}

} // namespace
} // namespace tarvok
