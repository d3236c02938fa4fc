// What the board's accessibility tree costs: nothing for a redraw while no
// client listens, and, when one does, reading the whole tree of a full
// board once the game has changed.

#include "game/Notation.h"
#include "ui/BoardAccessible.h"
#include "ui/Form1.h"

#include <QAccessible>
#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace tarvok;

class SilentDialogs : public Dialogs {
public:
    void ShowMessage(std::string_view, MessageStyle) override {}
    Answer Ask(std::string_view, AskButtons) override { return Answer::No; }
};

// Seven dice a side: 14 dice, 70 faces.
constexpr std::string_view FullBoard = "W5631 ..... B1453 ..... W2136 ..... B4512\n"
                                       "..... B1324 ..... W1245 ..... B5631 .....\n"
                                       "W4512 ..... ..... ..... ..... ..... W1532\n"
                                       "..... B2136 ..... ..... ..... W1324 .....\n"
                                       "..... ..... B1245 ..... ..... ..... .....\n"
                                       "..... ..... ..... ..... ..... ..... .....\n"
                                       "W1453 ..... ..... ..... ..... ..... B1532";

struct FullBoardWindow {
    SilentDialogs dialogs;
    Form1 form{dialogs, [] { return 0.5; }};

    FullBoardWindow() {
        const auto position = parsePosition(FullBoard);
        if (!position || position->WhiteCount != 7) {
            std::abort();
        }
        static_cast<GameState&>(form.game()) = *position;
        form.show();
    }
};

// Every name a screen reader can read on the board: the description, the
// dice and their faces.
int readTree(QAccessibleInterface* board) {
    int characters = static_cast<int>(board->text(QAccessible::Description).size());
    for (int i = 0; i < board->childCount(); ++i) {
        QAccessibleInterface* die = board->child(i);
        if (die->object()) {
            continue; // a control on the board
        }
        characters += static_cast<int>(die->text(QAccessible::Name).size());
        for (int f = 0; f < die->childCount(); ++f) {
            characters += static_cast<int>(die->child(f)->text(QAccessible::Name).size());
        }
    }
    return characters;
}

void RedrawBoardWithNoClient(benchmark::State& state) {
    FullBoardWindow window;
    for (auto _ : state) {
        window.form.RedrawBoard();
    }
}
BENCHMARK(RedrawBoardWithNoClient)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// After every move the tree is built anew the first time a client asks.
void ReadTreeAfterEachMove(benchmark::State& state) {
    FullBoardWindow window;
    QAccessibleInterface* board =
        QAccessible::queryAccessibleInterface(window.form.centralWidget());
    GameState& game = window.form.game();
    for (auto _ : state) {
        game.SideToMove = static_cast<std::int16_t>(1 - game.SideToMove);
        benchmark::DoNotOptimize(readTree(board));
        QCoreApplication::sendPostedEvents(); // the old tree goes
    }
}
BENCHMARK(ReadTreeAfterEachMove)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    installAccessibility();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
