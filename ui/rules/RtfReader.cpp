#include "rules/RtfReader.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <vector>

namespace tarvok {

namespace {

// Deeper groups share the state of the deepest one kept; the cap bounds the
// stack on input that only opens groups.
constexpr std::size_t MaxDepth = 128;
// RTF names are at most 32 letters; longer runs of letters are no word we know.
constexpr qsizetype MaxWordLength = 32;
constexpr qint64 ParameterLimit = 1'000'000'000;
constexpr int MaxHalfPoints = 3276;   // 1638 pt, the largest size RTF writers use
constexpr int DefaultHalfPoints = 24; // RTF's default: 12 pt
constexpr qsizetype MaxFontNameLength = 256;

// Code page 1252 differs from Latin-1 only in 0x80-0x9F; 0 marks the five
// bytes it leaves undefined.
constexpr std::array<char16_t, 32> Cp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char16_t decodeCp1252(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) {
        return Cp1252High[byte - 0x80];
    }
    return byte;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool isLetter(char c) {
    return c >= 'a' && c <= 'z';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

enum class Destination { Text, FontTable, Skipped };

struct GroupState {
    Destination destination = Destination::Text;
    int font = -1; // -1: the default font (\deff)
    int halfPoints = DefaultHalfPoints;
    int fallbackLength = 1; // \ucN
};

class Reader {
public:
    explicit Reader(QByteArrayView source)
        : m_source(source), m_document(std::make_unique<QTextDocument>()),
          m_cursor(m_document.get()) {
        m_document->setUndoRedoEnabled(false); // a shown document, never edited
        m_groups.emplace_back();
    }

    std::unique_ptr<QTextDocument> read() {
        // One edit block: the document lays itself out once at the end, not
        // after every run of text, which made the work grow with the square
        // of a paragraph's runs.
        m_cursor.beginEditBlock();
        while (m_pos < m_source.size() && !m_finished) {
            const char c = m_source[m_pos++];
            switch (c) {
            case '{':
                openGroup();
                break;
            case '}':
                closeGroup();
                break;
            case '\\':
                readControl();
                break;
            case '\r':
            case '\n':
                break;
            default:
                character(decodeCp1252(static_cast<unsigned char>(c)));
                break;
            }
        }
        flush();
        m_cursor.endEditBlock();
        return std::move(m_document);
    }

private:
    GroupState& state() { return m_groups.back(); }

    void openGroup() {
        m_fallbackToSkip = 0;
        if (m_groups.size() < MaxDepth) {
            m_groups.push_back(m_groups.back());
        } else {
            ++m_overflow;
        }
    }

    void closeGroup() {
        m_fallbackToSkip = 0;
        if (m_overflow > 0) {
            --m_overflow;
            return;
        }
        if (m_groups.size() <= 1) {
            return; // an unbalanced brace
        }
        m_groups.pop_back();
        // What follows the document's outermost group is not part of it.
        m_finished = m_groups.size() == 1;
    }

    void readControl() {
        if (m_pos >= m_source.size()) {
            return; // a lone backslash at the end
        }
        if (!isLetter(m_source[m_pos])) {
            readSymbol(m_source[m_pos++]);
            return;
        }
        const qsizetype start = m_pos;
        while (m_pos < m_source.size() && isLetter(m_source[m_pos])) {
            ++m_pos;
        }
        const QByteArrayView word = m_source.sliced(start, m_pos - start);

        bool negative = false;
        if (m_pos < m_source.size() && m_source[m_pos] == '-') {
            negative = true;
            ++m_pos;
        }
        bool hasParameter = false;
        qint64 parameter = 0;
        while (m_pos < m_source.size() && isDigit(m_source[m_pos])) {
            hasParameter = true;
            // Saturates: huge numbers are read to their end but never overflow.
            parameter = std::min(parameter * 10 + (m_source[m_pos] - '0'), ParameterLimit);
            ++m_pos;
        }
        if (m_pos < m_source.size() && m_source[m_pos] == ' ') {
            ++m_pos; // the blank that ends a control word belongs to it
        }
        if (word.size() <= MaxWordLength) {
            controlWord(word, hasParameter, static_cast<int>(negative ? -parameter : parameter));
        }
    }

    void readSymbol(char symbol) {
        switch (symbol) {
        case '\\':
        case '{':
        case '}':
            character(static_cast<unsigned char>(symbol));
            break;
        case '\'': {
            // Exactly two hex digits; anything less is dropped and what
            // follows is read as it is.
            if (m_pos + 1 < m_source.size()) {
                const int high = hexValue(m_source[m_pos]);
                const int low = hexValue(m_source[m_pos + 1]);
                if (high >= 0 && low >= 0) {
                    m_pos += 2;
                    character(decodeCp1252(static_cast<unsigned char>(high * 16 + low)));
                }
            }
            break;
        }
        case '*':
            state().destination = Destination::Skipped;
            break;
        default:
            skipFallback();
            break;
        }
    }

    void controlWord(QByteArrayView word, bool hasParameter, int parameter) {
        if (state().destination == Destination::Skipped) {
            return;
        }
        if (word == "u") {
            m_fallbackToSkip = state().fallbackLength;
            return;
        }
        if (skipFallback()) {
            return;
        }
        if (word == "uc") {
            state().fallbackLength = std::max(parameter, 0);
        } else if (word == "fonttbl") {
            state().destination = Destination::FontTable;
        } else if (isSkippedDestination(word)) {
            state().destination = Destination::Skipped;
        } else if (word == "f" && hasParameter) {
            if (state().destination == Destination::FontTable) {
                m_tableFont = parameter;
            } else {
                state().font = parameter;
            }
        } else if (state().destination != Destination::Text) {
            // \fnil, \fcharset and the like: every \'xx is read as code page
            // 1252, which is what charset 0 under \ansicpg1252 means.
        } else if (word == "deff" && hasParameter) {
            m_defaultFont = parameter;
        } else if (word == "fs" && hasParameter) {
            if (parameter > 0 && parameter <= MaxHalfPoints) {
                state().halfPoints = parameter;
            }
        } else if (word == "tab") {
            text(u'\t');
        } else if (word == "par") {
            ++m_pendingParagraphs;
        }
        // \pard and every word not named here change nothing in this document.
    }

    static bool isSkippedDestination(QByteArrayView word) {
        static constexpr std::array<QByteArrayView, 8> words = {
            "colortbl", "stylesheet", "info", "pict", "object", "header", "footer", "footnote",
        };
        return std::find(words.begin(), words.end(), word) != words.end();
    }

    // True while the fallback of a \uN is being dropped; every character,
    // symbol and control word counts as one.
    bool skipFallback() {
        if (m_fallbackToSkip > 0) {
            --m_fallbackToSkip;
            return true;
        }
        return false;
    }

    void character(char16_t c) {
        if (skipFallback()) {
            return;
        }
        // Control characters (and the bytes code page 1252 leaves undefined)
        // would break the document's structure; tabs come only from \tab.
        if (c < 0x20 || c == 0x7F) {
            return;
        }
        switch (state().destination) {
        case Destination::Skipped:
            break;
        case Destination::FontTable:
            fontTableCharacter(c);
            break;
        case Destination::Text:
            text(c);
            break;
        }
    }

    void fontTableCharacter(char16_t c) {
        if (c == u';') {
            if (m_tableFont == 0) {
                m_fontNameComplete = true;
            }
            m_tableFont = -1;
        } else if (m_tableFont == 0 && !m_fontNameComplete &&
                   m_fontName.size() < MaxFontNameLength) {
            m_fontName.append(QChar(c));
        }
    }

    void text(char16_t c) {
        const GroupState& current = state();
        const int font = current.font >= 0 ? current.font : m_defaultFont;
        if (m_pendingParagraphs > 0 || font != m_runFont || current.halfPoints != m_runHalfPoints) {
            flush();
            for (; m_pendingParagraphs > 0; --m_pendingParagraphs) {
                m_cursor.insertBlock();
            }
            m_runFont = font;
            m_runHalfPoints = current.halfPoints;
        }
        m_run.append(QChar(c));
    }

    void flush() {
        if (m_run.isEmpty()) {
            return;
        }
        QTextCharFormat format;
        if (m_runFont == 0 && !m_fontName.trimmed().isEmpty()) {
            format.setFontFamilies({m_fontName.trimmed()});
        }
        format.setFontPointSize(m_runHalfPoints / 2.0);
        m_cursor.insertText(m_run, format);
        m_run.clear();
    }

    QByteArrayView m_source;
    qsizetype m_pos = 0;
    bool m_finished = false;

    std::vector<GroupState> m_groups;
    std::size_t m_overflow = 0;
    int m_fallbackToSkip = 0;

    int m_defaultFont = 0;
    int m_tableFont = -1;
    QString m_fontName;
    bool m_fontNameComplete = false;

    std::unique_ptr<QTextDocument> m_document;
    QTextCursor m_cursor;
    QString m_run;
    int m_runFont = -1;
    int m_runHalfPoints = DefaultHalfPoints;
    int m_pendingParagraphs = 0;
};

} // namespace

std::unique_ptr<QTextDocument> readRtf(QByteArrayView source) {
    return Reader(source).read();
}

} // namespace tarvok
