/*
 * Checks the rules text at two levels: the raw RTF bytes that rulesSource() returns, and the
 * document readRtf() builds from them. The byte tests fix the line ends, the opening and closing
 * markup and the control words in use. The document tests look at font, characters, layout and
 * proportions in the result. They share no state, since each test loads the source afresh. The
 * layout test cuts the plain text at its tabs and compares the pieces by position with the title
 * and headings below.
 */
#include "RulesSource.h"
#include "rules/RtfReader.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tarvok {
namespace {

const QString Title = QStringLiteral("Die Regeln des Tarvok");
// Compared by index, so the order counts. The size also sets the expected block count: seven
// headings give 3 + 1 + 2 * 7 = 18 blocks.
const QStringList Headings = {
    QStringLiteral("1 Spielmaterial"), QStringLiteral("2 Anfangszahl"),
    QStringLiteral("3 Ziehen"),        QStringLiteral("4 Drehen"),
    QStringLiteral("5 Neuer Würfel"),  QStringLiteral("6 Ersetzen"),
    QStringLiteral("7 Spielende"),
};

TEST(RulesFile, IsAsciiWithCrLfLineEnds) {
    const QByteArray source = rulesSource();
    // Without this an empty source would pass, as the loop would have nothing to check.
    ASSERT_FALSE(source.isEmpty());
    for (qsizetype i = 0; i < source.size(); ++i) {
        // Unsigned, so that a byte from 0x80 up is compared and printed as a positive number.
        const unsigned char byte = source[i];
        SCOPED_TRACE(i);
        if (byte == '\r') {
            // Both halves of the pair are checked, so a lone CR fails here and a lone LF below.
            // The index test comes first to keep the read inside the array.
            ASSERT_TRUE(i + 1 < source.size() && source[i + 1] == '\n');
        } else if (byte == '\n') {
            ASSERT_TRUE(i > 0 && source[i - 1] == '\r');
        } else {
            // A raw tab (0x09) fails too; tabs have to be written as a control word.
            ASSERT_TRUE(byte >= 0x20 && byte < 0x7F) << "byte " << int(byte);
        }
    }
}

TEST(RulesFile, OpensAndClosesAsTheLayoutGives) {
    const QByteArray source = rulesSource();
    EXPECT_TRUE(source.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031"
                                  "{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans Serif;}}\r\n"
                                  "\\viewkind4\\uc1\\pard\\f0\\fs20 "));
    EXPECT_TRUE(source.endsWith("\r\n\\par }\r\n"));
    // Every "\pard" also counts as a "\par", so the difference of one is the single real paragraph
    // mark.
    EXPECT_EQ(source.count("\\par"), source.count("\\pard") + 1) << "one paragraph mark";
}

TEST(RulesFile, UsesOnlyTheListedControlWords) {
    const std::set<QString> listed = {
        "rtf1",      "ansi",      "ansicpg1252", "deff0", "deflang1031", "fonttbl", "f0",  "fnil",
        "fcharset0", "viewkind4", "uc1",         "pard",  "fs20",        "tab",     "par",
    };
    const QString source = QString::fromLatin1(rulesSource());
    // A backslash starts a control word, or a hex escape, and nothing else.
    static const QRegularExpression control(R"(\\([a-z]+-?[0-9]*|'[0-9a-f]{2}|.?))");
    std::set<QString> words;
    for (const QRegularExpressionMatch& match : control.globalMatch(source)) {
        const QString word = match.captured(1);
        // Hex escapes such as 'e4 are skipped. One with capitals, 'E4, matches only as a lone
        // quote, which is not listed and so fails below.
        if (!(word.size() == 3 && word.startsWith(u'\''))) {
            words.insert(word);
        }
    }
    for (const QString& word : words) {
        EXPECT_TRUE(listed.count(word)) << "\\" << word.toStdString();
    }
}

TEST(RulesDocument, IsOneParagraphInMsSansSerifAt10pt) {
    const auto document = readRtf(rulesSource());
    ASSERT_EQ(document->blockCount(), 1);
    int fragments = 0;
    // Walks the fragments of the first block only, which is the whole text because the block count
    // was asserted above.
    for (auto it = document->begin().begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        EXPECT_EQ(format.fontFamilies().toStringList(), QStringList{"MS Sans Serif"});
        EXPECT_DOUBLE_EQ(format.fontPointSize(), 10.0);
        ++fragments;
    }
    EXPECT_GE(fragments, 1);
}

TEST(RulesDocument, ShowsTheSpecialCharactersAsCharacters) {
    const QString text = readRtf(rulesSource())->toPlainText();
    for (const char* c : {"ä", "ö", "ü", "ß", "Ü", "°"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(c))) << c;
    }
    // Markup the reader had passed through as text would show up as one of these three characters.
    EXPECT_FALSE(text.contains(u'\\'));
    EXPECT_FALSE(text.contains(u'{'));
    EXPECT_FALSE(text.contains(u'}'));
}

// The blocks of the one paragraph, split at the runs of tabs between them.
struct Blocks {
    QStringList texts;
    QList<qsizetype> tabRuns; // tabRuns[i] separates texts[i] and texts[i + 1]
};

// "A\t\tB\tC" gives the texts A, B, C and the runs 2, 1. There is always one text more than there
// are runs; a tab at either end gives an empty text there.
Blocks splitAtTabs(const QString& text) {
    Blocks blocks;
    static const QRegularExpression tabs(QStringLiteral("\t+"));
    qsizetype start = 0;
    for (const QRegularExpressionMatch& match : tabs.globalMatch(text)) {
        blocks.texts.append(text.mid(start, match.capturedStart() - start));
        blocks.tabRuns.append(match.capturedLength());
        start = match.capturedEnd();
    }
    blocks.texts.append(text.mid(start));
    return blocks;
}

TEST(RulesDocument, HasTheTitleAndTheSevenSectionsBetweenRunsOfTabs) {
    const Blocks blocks = splitAtTabs(readRtf(rulesSource())->toPlainText());
    // Three blocks of introduction, the title, then heading and text per section.
    ASSERT_EQ(blocks.texts.size(), 3 + 1 + 2 * Headings.size());
    EXPECT_EQ(blocks.texts[3], Title);
    for (qsizetype section = 0; section < Headings.size(); ++section) {
        SCOPED_TRACE(section + 1);
        // Section 0 has its heading at 4 and its text at 5; section 6 has them at 16 and 17, the
        // last block.
        const qsizetype heading = 4 + 2 * section;
        EXPECT_EQ(blocks.texts[heading], Headings[section]);
        EXPECT_FALSE(blocks.texts[heading + 1].trimmed().isEmpty());
        EXPECT_EQ(blocks.tabRuns[heading], 1) << "between heading and text";
        // section counts from 0, so the wider gap of three tabs stands before "3 Ziehen".
        EXPECT_EQ(blocks.tabRuns[heading - 1], section == 2 ? 3 : 2) << "before the heading";
    }
    for (qsizetype i = 0; i < 3; ++i) {
        EXPECT_EQ(blocks.tabRuns[i], 2) << "after introduction block " << i + 1;
    }
    for (const QString& block : blocks.texts) {
        EXPECT_EQ(block, block.trimmed()) << "no blanks around a block";
    }
}

TEST(RulesDocument, IntroductionIsAboutTwoFifthsOfTheText) {
    QString text = readRtf(rulesSource())->toPlainText();
    const qsizetype titleAt = text.indexOf(Title);
    // Rules out both a missing title (-1) and a title with nothing before it (0).
    ASSERT_GT(titleAt, 0);
    // left() makes a copy, so text still has its tabs here. The next line strips them from text
    // itself, after which titleAt no longer fits.
    const double introduction = text.left(titleAt).remove(u'\t').size();
    const double all = text.remove(u'\t').size();
    EXPECT_GE(introduction / all, 0.35);
    EXPECT_LE(introduction / all, 0.45);
}

} // namespace
} // namespace tarvok
