// The RTF reader on runs of text that change size at every character: each
// is a fragment of its own, which once made every insertion lay the growing
// paragraph out anew. At sixteen times the input the read takes about
// sixteen times as long (Qt's own fragment tree adds a little: about 21
// times here), never the 256 times of quadratic work.

#include "rules/RtfReader.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

QByteArray sizeRuns(qsizetype bytes) {
    const QByteArray run = "\\fs20 a\\fs22 b";
    return "{\\rtf1 " + run.repeated(bytes / run.size()) + "}";
}

void ReadSizeRuns(benchmark::State& state) {
    const QByteArray source = sizeRuns(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(tarvok::readRtf(source));
    }
    state.SetBytesProcessed(state.iterations() * source.size());
    state.SetComplexityN(source.size());
}

} // namespace

BENCHMARK(ReadSizeRuns)
    ->RangeMultiplier(16)
    ->Range(64 << 10, 1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
