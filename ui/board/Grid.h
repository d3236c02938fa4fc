#pragma once

#include "game/Die.h"

#include <array>

// The one pixel grid that the board's lines, the dice and the double-click
// share. Coordinates are pixels of the main window's client area.
namespace tarvok::grid {

// The client area below the menu bar.
constexpr int ClientWidth = 877;
constexpr int ClientHeight = 597;

// The mark of the focused face: a ring this wide just outside its square.
constexpr int FocusRingWidth = 2;

// The part of the client area that the board's lines and marks, every die
// and the ring around any of its faces lie in; right of it and below it
// there is only the background. A die on G7 reaches x 698 and y 569.
constexpr int BoardAreaWidth = 698 + FocusRingWidth + 1;
constexpr int BoardAreaHeight = 569 + FocusRingWidth + 1;

// Node (column c, row r), both 1-based, lies at
// (NodeX + ColumnPitch * (c - 1), NodeY + RowPitch * (r - 1)).
constexpr int NodeX = 88;
constexpr int NodeY = 56;
constexpr int ColumnPitch = 96;
constexpr int RowPitch = 80;

// Centre of the top face of a die on A1: on the row line, one pixel right of
// the column line.
constexpr int FaceCentreX = 89;
constexpr int FaceCentreY = 56;

// A face reaches FaceUnits pen widths from one edge of its square to the
// other. The window's pen width is 1 until the first die is drawn and
// DiePenWidth from then on.
constexpr int FaceUnits = 11;
constexpr int InitialPenWidth = 1;
constexpr int DiePenWidth = 2;

constexpr int faceSpan(int penWidth) {
    return FaceUnits * penWidth;
}

// The square a face is drawn in: its outline runs from (left, top) to
// (right(), bottom()), both included, so it is size pixels a side, one more
// than its span (23 at pen width 2). Neighbouring faces share an edge.
struct FaceSquare {
    int left;
    int top;
    int size;

    // The square whose top left corner is (left, top), drawn at penWidth.
    static constexpr FaceSquare at(int left, int top, int penWidth) {
        return {left, top, faceSpan(penWidth) + 1};
    }
    constexpr int right() const { return left + size - 1; }
    constexpr int bottom() const { return top + size - 1; }
    // Whether the pixel lies within half a span of the square's middle: at an
    // even span the whole square, edges included. At an odd span the middle
    // falls between pixels and is taken at the pixel up and left of it, so
    // the right and bottom edges fall outside. Compared doubled: nothing is
    // rounded.
    constexpr bool holds(int x, int y) const {
        const int span = size - 1;
        const auto within = [span](int offset) {
            const int twice = 2 * (offset - span / 2);
            return -span <= twice && twice <= span;
        };
        return within(x - left) && within(y - top);
    }
};

// The square of a face of the die on the node, drawn at penWidth. The top
// face is centred on FaceCentreX/Y moved by the pitches; the side faces lie
// one span beyond it.
constexpr FaceSquare faceSquare(Node node, Face face, int penWidth) {
    const int s = faceSpan(penWidth);
    const int x = FaceCentreX - s / 2 + ColumnPitch * (node.column - 1);
    const int y = FaceCentreY - s / 2 + RowPitch * (node.row - 1);
    switch (face) {
    case Face::North:
        return FaceSquare::at(x, y - s, penWidth);
    case Face::East:
        return FaceSquare::at(x + s, y, penWidth);
    case Face::South:
        return FaceSquare::at(x, y + s, penWidth);
    case Face::West:
        return FaceSquare::at(x - s, y, penWidth);
    case Face::Top:
        break;
    }
    return FaceSquare::at(x, y, penWidth);
}

struct Line {
    int x1;
    int y1;
    int x2;
    int y2;
    int width;
};

// Line1..Line27 in order.
constexpr std::array<Line, 27> Lines{{
    {664, 536, 664, 56, 3}, // right border, column 7
    {664, 536, 88, 536, 3}, // bottom border, row 7
    {88, 536, 88, 56, 3},   // left border, column 1
    {664, 56, 88, 56, 3},   // top border, row 1
    {376, 56, 376, 536, 3}, // column 4
    {32, 8, 664, 536, 3},   // main diagonal, the arrow's shaft
    {32, 24, 32, 8, 3},     // arrow head, vertical stroke
    {48, 8, 32, 8, 3},      // arrow head, horizontal stroke
    {88, 296, 664, 296, 3}, // row 4
    {88, 136, 664, 136, 3}, // row 2
    {88, 216, 664, 216, 3}, // row 3
    {88, 376, 664, 376, 3}, // row 5
    {88, 456, 664, 456, 3}, // row 6
    {184, 56, 184, 536, 3}, // column 2
    {280, 56, 280, 536, 3}, // column 3
    {472, 56, 472, 536, 3}, // column 5
    {568, 56, 568, 536, 3}, // column 6
    {88, 136, 568, 536, 1}, // diagonal B1-G6
    {88, 216, 472, 536, 1}, // diagonal C1-G5
    {88, 296, 376, 536, 1}, // diagonal D1-G4
    {88, 376, 280, 536, 1}, // diagonal E1-G3
    {88, 456, 184, 536, 1}, // diagonal F1-G2
    {184, 56, 664, 456, 1}, // diagonal A2-F7
    {280, 56, 664, 376, 1}, // diagonal A3-E7
    {376, 56, 664, 296, 1}, // diagonal A4-D7
    {472, 56, 664, 216, 1}, // diagonal A5-C7
    {568, 56, 664, 136, 1}, // diagonal A6-B7
}};

// The start marks, squares painted over the lines that end at their nodes.
// The border lies inside the square.
struct StartMark {
    int left;
    int top;
    int size;
    int borderWidth;
};
constexpr StartMark Shape1{648, 40, 33, 1}; // A7, black's
constexpr StartMark Shape2{72, 520, 33, 3}; // G1, white's

// Pip positions of a face, in pen widths from the face's top left corner,
// in drawing order. Index 0 is unused; face values are 1..6.
struct Pip {
    int across;
    int down;
};
struct PipList {
    int count;
    std::array<Pip, 6> pips;
};
constexpr std::array<PipList, 7> PipTable{{
    {0, {}},
    {1, {{{5, 5}}}},
    {2, {{{2, 2}, {8, 8}}}},
    {3, {{{2, 2}, {5, 5}, {8, 8}}}},
    {4, {{{2, 2}, {2, 8}, {8, 2}, {8, 8}}}},
    {5, {{{2, 2}, {2, 8}, {5, 5}, {8, 2}, {8, 8}}}},
    {6, {{{2, 2}, {2, 5}, {2, 8}, {8, 2}, {8, 5}, {8, 8}}}},
}};

} // namespace tarvok::grid
