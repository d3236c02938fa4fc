#pragma once

// What a die looks like, pixel by pixel, as the rules of the picture say it,
// written apart from the drawing code: the oracle of every test that judges
// the dice on the screen.

#include "game/GameState.h"

#include <QColor>
#include <QPoint>

#include <optional>
#include <vector>

namespace tarvok::test {

constexpr QRgb BlackRgb = 0xff000000;
constexpr QRgb LightGreyRgb = 0xffc0c0c0;
constexpr QRgb WhiteRgb = 0xffffffff;

struct DieColours {
    QRgb fill;
    QRgb pips;
};
constexpr DieColours WhiteDie{LightGreyRgb, BlackRgb};
constexpr DieColours BlackDie{BlackRgb, LightGreyRgb};
inline DieColours coloursOf(Side side) {
    return side == Side::White ? WhiteDie : BlackDie;
}

// A face's square is 23 pixels a side; the top face of a die on A1 has its
// corner at (78, 45), the side faces lie 22 pixels further out, and the
// pitches are 96 across and 80 down.
constexpr int FaceSide = 23;
inline QPoint faceCorner(Node node, Face face) {
    const QPoint top(78 + 96 * (node.column - 1), 45 + 80 * (node.row - 1));
    switch (face) {
    case Face::North:
        return top + QPoint(0, -22);
    case Face::East:
        return top + QPoint(22, 0);
    case Face::South:
        return top + QPoint(0, 22);
    case Face::West:
        return top + QPoint(-22, 0);
    case Face::Top:
        break;
    }
    return top;
}

// The corners of a face's pips in pixels from its corner: each pip is a
// solid 3 x 3 square, 4 pixels in from the edges or in the middle; the six
// shows two columns.
inline std::vector<QPoint> pipsOf(int value) {
    constexpr int L = 4, M = 10, R = 16; // left/top, middle, right/bottom
    switch (value) {
    case 1:
        return {{M, M}};
    case 2:
        return {{L, L}, {R, R}};
    case 3:
        return {{L, L}, {M, M}, {R, R}};
    case 4:
        return {{L, L}, {L, R}, {R, L}, {R, R}};
    case 5:
        return {{L, L}, {L, R}, {M, M}, {R, L}, {R, R}};
    case 6:
        return {{L, L}, {L, M}, {L, R}, {R, L}, {R, M}, {R, R}};
    default:
        return {};
    }
}

// The colour of the pixel (across, down) of a face's square, both 0..22: a
// black outline two pixels wide, the pips, and the fill.
inline QRgb faceColour(int across, int down, int value, DieColours colours) {
    if (across < 2 || across > 20 || down < 2 || down > 20) {
        return BlackRgb;
    }
    for (const QPoint& pip : pipsOf(value)) {
        if (across >= pip.x() && across <= pip.x() + 2 && down >= pip.y() && down <= pip.y() + 2) {
            return colours.pips;
        }
    }
    return colours.fill;
}

// The first pixel of the face's square at corner whose colour, read by
// pixel(x, y), is not the face's; none when the face is as it should be.
// With an inset, the pixels that many in from the square's edges only.
template <typename Pixel>
std::optional<QPoint> firstWrongPixel(const Pixel& pixel, QPoint corner, int value,
                                      DieColours colours, int inset = 0) {
    for (int down = inset; down < FaceSide - inset; ++down) {
        for (int across = inset; across < FaceSide - inset; ++across) {
            if (pixel(corner.x() + across, corner.y() + down) !=
                faceColour(across, down, value, colours)) {
                return QPoint(across, down);
            }
        }
    }
    return std::nullopt;
}

} // namespace tarvok::test
