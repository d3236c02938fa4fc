// The RTF reader under libFuzzer, or, built without it, run over the files
// named on the command line (see RunCorpus.cpp). Besides not faulting, every
// input must give a document no larger than the rules allow.

#include "rules/RtfReader.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "readRtf: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Documents need fonts, and fonts an application object; no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto source = QByteArrayView(data, static_cast<qsizetype>(size));
    const auto document = tarvok::readRtf(source);
    if (!document) {
        fail("no document");
    }
    // Every character of the result consumes at least one byte of input, and
    // a paragraph at least the four of "\par".
    const QString text = document->toPlainText();
    if (text.size() > source.size()) {
        fail("more characters than input bytes");
    }
    if (document->blockCount() > source.size() / 4 + 1) {
        fail("more paragraphs than \\par words");
    }
    for (const QChar c : text) {
        if (c.unicode() < 0x20 && c != u'\t' && c != u'\n') {
            fail("a control character in the text");
        }
    }
    return 0;
}
