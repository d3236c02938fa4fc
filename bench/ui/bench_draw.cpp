// Drawing a full board: fourteen dice, every face with pips, and the paint
// of the client area that shows them, beside the floor that any paint of
// the client area costs: copying an opaque image of its size. And the
// pointer and the keyboard's focus moving over that board, with the ring
// and the preview of where a face lands its die. The board
// installs its accessibility, as in the program: a redraw with no client
// that ever asked pays nothing for it, and a client that reads the whole
// tree after a move pays what ReadTreeAfterEachMove measures.

#include "board/Grid.h"
#include "game/Notation.h"
#include "window/BoardSurface.h"
#include "window/Form1.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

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

const QSize ClientSize(grid::ClientWidth, grid::ClientHeight);

struct Window {
    SilentDialogs dialogs;
    Form1 form{dialogs, [] { return 0.5; }};
    QImage picture{ClientSize, QImage::Format_RGB32};

    Window() {
        const auto position = parsePosition(FullBoard);
        if (!position || position->WhiteCount != 7 || position->BlackCount != 7) {
            std::abort();
        }
        form.show();
        while (!form.windowHandle()->isExposed()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        form.session().setPosition(*position);
        QCoreApplication::processEvents();
    }
    QWidget* surface() { return form.centralWidget(); }
};

// The floor: one opaque image of the client area's size onto another.
void CopyOpaqueImage(benchmark::State& state) {
    QImage source(ClientSize, QImage::Format_RGB32);
    source.fill(Qt::gray);
    QImage target(ClientSize, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&target);
        painter.drawImage(QPoint(0, 0), source);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}

// An expose: the board surface painted again with nothing changed.
void PaintUnchanged(benchmark::State& state) {
    Window window;
    for (auto _ : state) {
        window.surface()->render(&window.picture, QPoint(), QRegion(),
                                 QWidget::DrawWindowBackground);
        benchmark::DoNotOptimize(window.picture.constBits());
    }
}

void PaintUnchangedWithChildren(benchmark::State& state) {
    Window window;
    for (auto _ : state) {
        window.surface()->render(&window.picture);
        benchmark::DoNotOptimize(window.picture.constBits());
    }
}

void RedrawBoardAndPaint(benchmark::State& state) {
    Window window;
    for (auto _ : state) {
        window.form.RedrawBoard();
        window.surface()->render(&window.picture, QPoint(), QRegion(),
                                 QWidget::DrawWindowBackground);
        benchmark::DoNotOptimize(window.picture.constBits());
    }
}

// As on screen: the repaint that RedrawBoard asks for, through the window's
// backing store, of whatever it marked dirty (children included).
void RedrawBoardAndRepaint(benchmark::State& state) {
    Window window;
    for (auto _ : state) {
        window.form.RedrawBoard();
        QCoreApplication::sendPostedEvents();
    }
}

void RedrawBoardOnly(benchmark::State& state) {
    Window window;
    for (auto _ : state) {
        window.form.RedrawBoard();
    }
    QCoreApplication::sendPostedEvents();
}

// One pointer move: the event, the face under it, whether its move lands,
// and the cursor shape and the preview when they change (they do, many
// times a sweep); the repaints are left to the event loop, which joins them.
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

// The keyboard on the board: an arrow key moves the focus to the next face
// of white's first die, and the old and the new ring are repainted, as on
// screen. Every face moves (refused:0), so that the ghost where it lands
// moves with the ring, or none does, the die being white's while black is
// to move: the ring alone.
void ArrowKeyAndRepaint(benchmark::State& state) {
    Window window;
    auto* surface = static_cast<BoardSurface*>(window.surface());
    QApplication::setActiveWindow(&window.form);
    surface->enterFrom(nullptr);
    QCoreApplication::processEvents();
    if (!surface->focusedFace()) {
        state.SkipWithError("the board did not take the focus");
        return;
    }
    if (state.range(0) != 0) {
        GameState blackToMove = window.form.game().state();
        blackToMove.SideToMove = Side::Black;
        window.form.session().setPosition(blackToMove);
        // The keyboard has followed the turn to a black die: back onto a
        // white one.
        for (int i = 0; i < 2 * SlotsPerSide &&
                        blackToMove.Board.sideAt(surface->focusedFace()->node) != Side::White;
             ++i) {
            QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
            QApplication::sendEvent(surface, &right);
        }
        QCoreApplication::processEvents();
    }
    for (auto _ : state) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(surface, &down);
        QCoreApplication::sendPostedEvents();
    }
}

// The pointer onto a face that moves and off it again, in turn: each move
// shows or hides the ghost where the face lands its die, and the old or the
// new ghost is repainted, as on screen. Against the ring's step above.
void PointerShowsAndHidesThePreview(benchmark::State& state) {
    Window window;
    auto* surface = static_cast<BoardSurface*>(window.surface());
    // White's die on G1: its east face lands on G6, which is free.
    const QPointF onTheFace(111, 536);
    const QPointF away(0, 0);
    bool on = false;
    for (auto _ : state) {
        on = !on;
        const QPointF point = on ? onTheFace : away;
        QMouseEvent move(QEvent::MouseMove, point, surface->mapToGlobal(point), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &move);
        QCoreApplication::sendPostedEvents();
        if (surface->previewed().size() != (on ? 1U : 0U)) {
            state.SkipWithError("the preview did not follow the pointer");
            return;
        }
    }
}

// Every name a screen reader can read on the board: the description, the
// dice and their faces.
int readTree(QAccessibleInterface* board) {
    auto characters = board->text(QAccessible::Description).size();
    for (int i = 0; i < board->childCount(); ++i) {
        QAccessibleInterface* die = board->child(i);
        if (die->object()) {
            continue; // a control on the board
        }
        characters += die->text(QAccessible::Name).size();
        for (int f = 0; f < die->childCount(); ++f) {
            characters += die->child(f)->text(QAccessible::Name).size();
        }
    }
    return static_cast<int>(characters);
}

// After every move the board builds its tree anew, and the client reads it.
void ReadTreeAfterEachMove(benchmark::State& state) {
    // A client is connected, as a screen reader's bridge would say.
    QPlatformAccessibility* accessibility =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    accessibility->setActive(true);
    Window window;
    auto* surface = static_cast<BoardSurface*>(window.form.centralWidget());
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(surface);
    GameSession& session = window.form.session();
    for (auto _ : state) {
        GameState turned = session.position();
        turned.SideToMove = opponent(turned.SideToMove);
        session.setPosition(turned);
        benchmark::DoNotOptimize(readTree(board));
        QCoreApplication::sendPostedEvents(); // the old tree goes
    }
    accessibility->setActive(false);
}
} // namespace

namespace {
// Each benchmark reports the median, mean and spread of ten runs.
void medianOfTen(benchmark::internal::Benchmark* b) {
    b->Repetitions(10)->ReportAggregatesOnly(true);
}
void inMicroseconds(benchmark::internal::Benchmark* b) {
    medianOfTen(b);
    b->Unit(benchmark::kMicrosecond);
}
} // namespace

BENCHMARK(CopyOpaqueImage)->Apply(inMicroseconds);
BENCHMARK(PaintUnchanged)->Apply(inMicroseconds);
BENCHMARK(PaintUnchangedWithChildren)->Apply(inMicroseconds);
BENCHMARK(RedrawBoardAndPaint)->Apply(inMicroseconds);
BENCHMARK(RedrawBoardAndRepaint)->Apply(inMicroseconds);
BENCHMARK(RedrawBoardOnly)->Apply(inMicroseconds);
BENCHMARK(ArrowKeyAndRepaint)->ArgName("refused")->Arg(0)->Arg(1)->Apply(inMicroseconds);
BENCHMARK(PointerShowsAndHidesThePreview)->Apply(inMicroseconds);

BENCHMARK(PointerMoveAcrossTheBoard)->Apply(medianOfTen);
BENCHMARK(ReadTreeAfterEachMove)->Apply(inMicroseconds);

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
