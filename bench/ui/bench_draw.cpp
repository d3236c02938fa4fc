// Drawing a full board: fourteen dice, every face with pips, and the paint
// of the client area that shows them. And the pointer moving over that board.

#include "game/Notation.h"
#include "ui/Form1.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace tarvok;

class SilentDialogs : public Dialogs {
public:
    void ShowMessage(std::string_view, MessageStyle) override {}
    Answer Ask(std::string_view, AskButtons) override { return Answer::No; }
};

// Seven dice a side, in all kinds of orientations.
constexpr std::string_view FullBoard = "W5631 ..... B1453 ..... W2136 ..... B4512\n"
                                       "..... B1324 ..... W1245 ..... B5631 .....\n"
                                       "W4512 ..... ..... ..... ..... ..... W1532\n"
                                       "..... B2136 ..... ..... ..... W1324 .....\n"
                                       "..... ..... B1245 ..... ..... ..... .....\n"
                                       "..... ..... ..... ..... ..... ..... .....\n"
                                       "W1453 ..... ..... ..... ..... ..... B1532";

struct Window {
    SilentDialogs dialogs;
    Form1 form{dialogs, [] { return 0.5; }};
    QImage picture{877, 597, QImage::Format_RGB32};

    Window() {
        const auto position = parsePosition(FullBoard);
        if (!position || position->WhiteCount != 7 || position->BlackCount != 7) {
            std::abort();
        }
        static_cast<GameState&>(form.game()) = *position;
        form.show();
    }
};

void RedrawBoardAndPaint(benchmark::State& state) {
    Window window;
    for (auto _ : state) {
        window.form.RedrawBoard();
        window.form.centralWidget()->render(&window.picture);
        benchmark::DoNotOptimize(window.picture.constBits());
    }
}
BENCHMARK(RedrawBoardAndPaint)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

void RedrawBoardOnly(benchmark::State& state) {
    Window window;
    for (auto _ : state) {
        window.form.RedrawBoard();
    }
}
BENCHMARK(RedrawBoardOnly)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// One pointer move: the event, the face under it, whether its move lands,
// and the cursor shape when that changes (it does, many times a sweep).
void PointerMoveAcrossTheBoard(benchmark::State& state) {
    Window window;
    QWidget* board = window.form.centralWidget();
    int x = 20;
    for (auto _ : state) {
        const QPointF point(x, 56);
        QMouseEvent move(QEvent::MouseMove, point, board->mapToGlobal(point), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(board, &move);
        x = x < 720 ? x + 1 : 20;
    }
}
BENCHMARK(PointerMoveAcrossTheBoard)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
