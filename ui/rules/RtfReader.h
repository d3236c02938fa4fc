#pragma once

#include <QByteArrayView>

#include <memory>

class QTextDocument;

namespace tarvok {

// Builds a fresh document from RTF source. It knows only what the rules
// document uses: groups, the font table (font 0's name), \f, \fs, \tab, \par,
// \pard, \'xx in code page 1252 and the escapes \\ \{ \}. Destinations marked
// \* and a few well-known ones are skipped with their groups; \uN is dropped
// together with its \ucN fallback; every other control word is ignored.
//
// Any byte sequence is accepted. The work and the document grow at most
// linearly with the input: every character of the result consumes at least
// one input byte. A \par that ends the text adds no empty block, so a text of
// one paragraph is one block.
std::unique_ptr<QTextDocument> readRtf(QByteArrayView source);

} // namespace tarvok
