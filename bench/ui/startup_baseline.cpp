// The second baseline: a plain Qt main window with the program's controls
// and menus, its client area painting the 27 board lines and fourteen dice
// crosses the naive way (a pen per line, a fill per face and pip, on every
// paint), up to its first painted frame. The program's start-up should cost
// no more than this.

#include "FirstPaint.h"

#include "board/Grid.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace {

namespace grid = tarvok::grid;

// Keeps no picture between paints and ignores the exposed region: every paint event draws all
// lines and dice again.
class NaiveBoard : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (const grid::Line& line : grid::Lines) {
            // A square cap lengthens a line by half its width at both ends, which fills the corner
            // where two lines meet.
            painter.setPen(QPen(Qt::black, line.width, Qt::SolidLine, Qt::SquareCap));
            painter.drawLine(line.x1, line.y1, line.x2, line.y2);
        }
        // Seven dice a side, on the nodes of a full board.
        for (int die = 0; die < 14; ++die) {
            // Dice 0 to 6 take columns 1 to 7, and dice 7 to 13 the same columns three rows lower.
            // Odd columns sit one row further down: die 0 lands on column 1, row 2, and die 8 on
            // column 2, row 4.
            const int column = 1 + die % 7;
            const int row = 1 + (die / 7) * 3 + column % 2;
            const int x0 = 78 + grid::ColumnPitch * (column - 1);
            const int y0 = 45 + grid::RowPitch * (row - 1);
            const QColor fill = die < 7 ? QColor(192, 192, 192) : Qt::black;
            const QColor pips = die < 7 ? Qt::black : QColor(192, 192, 192);
            // Middle, top, right, bottom and left face. The step of 22 is one less than the face
            // size of 23, so neighbouring faces share a one-pixel edge.
            const QPoint faces[] = {{0, 0}, {0, -22}, {22, 0}, {0, 22}, {-22, 0}};
            for (int face = 0; face < 5; ++face) {
                const QPoint corner = QPoint(x0, y0) + faces[face];
                painter.fillRect(QRect(corner, QSize(23, 23)), Qt::black);
                // Insetting by 2 leaves a black border two pixels wide on each side: 2 + 19 + 2 =
                // 23.
                painter.fillRect(QRect(corner + QPoint(2, 2), QSize(19, 19)), fill);
                // The index stays within 1 to 6, and the five faces of a die get five different
                // entries: die 4, face 3 gives 1 + 7 % 6 = 2.
                const grid::PipList& list = grid::PipTable[1 + (die + face) % 6];
                for (int i = 0; i < list.count; ++i) {
                    const QPoint pip(list.pips[i].across * 2, list.pips[i].down * 2);
                    painter.fillRect(QRect(corner + pip, QSize(3, 3)), pips);
                }
            }
        }
    }
};

// Returns the widget with its own type, so a caller can go on to set a font or a button property.
template <typename W> W* place(W* widget, int left, int top, int width, int height) {
    widget->setGeometry(left, top, width, height);
    return widget;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QuitAfterFirstPaint quit;
    // Installed before the window exists, so the first paint cannot slip past it.
    app.installEventFilter(&quit);

    QMainWindow window;
    auto* board = new NaiveBoard;
    // The filter waits for a paint of the central widget itself; paints of the buttons and labels
    // on it do not count.
    window.setCentralWidget(board);
    place(new QPushButton(QStringLiteral("&Neues Spiel"), board), 744, 144, 105, 41);
    place(new QPushButton(QStringLiteral("Computer-&Zug"), board), 744, 200, 105, 41);
    place(new QPushButton(QStringLiteral("&Ende"), board), 744, 256, 105, 41);
    auto* frame = place(new QGroupBox(QStringLiteral("Am Zug"), board), 744, 48, 105, 81);
    QFont labelFont(QStringLiteral("MS Sans Serif"));
    labelFont.setPointSizeF(9.75);
    // Label positions are relative to the frame: 40, 24 here is 784, 72 on the board.
    place(new QLabel(QStringLiteral("Weiß"), frame), 40, 24, 49, 17)->setFont(labelFont);
    place(new QLabel(QStringLiteral("Schwarz"), frame), 40, 48, 57, 17)->setFont(labelFont);
    for (int top : {64, 88}) {
        auto* option = place(new QRadioButton(board), 760, top, 17, 33);
        // Radio buttons with the same parent exclude each other by default; this makes the two
        // independent.
        option->setAutoExclusive(false);
        option->setEnabled(false);
    }

    QMenuBar* bar = window.menuBar();
    // Keeps the bar inside the window, where its height counts in the geometry below.
    bar->setNativeMenuBar(false);
    QMenu* file = bar->addMenu(QStringLiteral("&Datei"));
    file->addAction(QStringLiteral("&Neues Spiel"));
    file->addAction(QStringLiteral("Spiel &laden"));
    file->addAction(QStringLiteral("Spiel &speichern"));
    file->addAction(QStringLiteral("&Ende"));
    bar->addAction(QStringLiteral("&Optionen"));
    QMenu* help = bar->addMenu(QStringLiteral("&Hilfe"));
    help->addAction(QStringLiteral("&Regeln"));
    help->addAction(QStringLiteral("Über &Tarvok"));

    window.setWindowTitle(QStringLiteral("Tarvok"));
    // Moves the top up by the bar's height and adds the same to the window's height, so the client
    // area keeps its size and starts at y 120. With a bar 22 high, the top is 98.
    window.setGeometry(
        QRect(QPoint(76, 120 - bar->sizeHint().height()),
              QSize(grid::ClientWidth, grid::ClientHeight + bar->sizeHint().height())));
    window.show();
    // The loop runs until the filter has noted the first frame and quits it; report then prints
    // the figures.
    return quit.report(QApplication::exec());
}
