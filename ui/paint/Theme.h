#pragma once

#include "game/GameState.h"

#include <QBrush>
#include <QColor>
#include <QPalette>

namespace tarvok {

// The colours of the board's picture, by the role each plays. The dice, the
// start marks' fills and the ring keep colours of their own; the lines and
// the black mark's border take the desktop's window text, and the ground its
// window background, from the palette the picture is shown with.
struct Theme {
    QBrush ground;       // under the board and around it
    QColor lines;        // every line of the board
    QColor faceOutline;  // of every face, of either colour
    QColor whiteDieFill; // light grey: a white die is not drawn white
    QColor whiteDiePips;
    QColor blackDieFill;
    QColor blackDiePips;
    QColor blackMarkFill; // Shape1, on black's start node
    QColor blackMarkBorder;
    QColor whiteMarkFill; // Shape2, on white's
    QColor whiteMarkBorder;
    // The ring round the keyboard's face lies on faces of both colours and
    // on the white start mark: a dark band, 3.4:1 against black and light
    // grey, about as far from both as a colour can be, around a light one
    // that borders only a face's black outline and the dark band.
    QColor ringDark;
    QColor ringLight;

    QColor dieFill(Side side) const { return side == Side::White ? whiteDieFill : blackDieFill; }
    QColor diePips(Side side) const { return side == Side::White ? whiteDiePips : blackDiePips; }

    static Theme of(const QPalette& palette);
};

namespace detail {

// Entries 0 and 7 of the standard sixteen colours, and white.
inline const QColor Black(0, 0, 0);
inline const QColor LightGrey(192, 192, 192);
inline const QColor White(255, 255, 255);

} // namespace detail

inline Theme Theme::of(const QPalette& palette) {
    Theme theme;
    theme.ground = palette.window();
    theme.lines = palette.color(QPalette::WindowText);
    theme.faceOutline = detail::Black;
    theme.whiteDieFill = detail::LightGrey;
    theme.whiteDiePips = detail::Black;
    theme.blackDieFill = detail::Black;
    theme.blackDiePips = detail::LightGrey;
    theme.blackMarkFill = detail::Black;
    theme.blackMarkBorder = theme.lines;
    theme.whiteMarkFill = detail::White;
    theme.whiteMarkBorder = detail::Black;
    theme.ringDark = QColor(0, 96, 192);
    theme.ringLight = detail::White;
    return theme;
}

} // namespace tarvok
