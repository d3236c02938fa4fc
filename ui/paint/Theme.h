#pragma once

#include "game/GameState.h"

#include <QBrush>
#include <QColor>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace tarvok {

// The colours of the board's picture, by the role each plays. The dice, the
// start marks' fills and the ring keep colours of their own; the lines and
// the black mark's border take the desktop's window text, and the ground its
// window background, from the palette the picture is shown with; the
// landing preview's edge is chosen against that ground.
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
    // The ghost of a die where a move would land it. Its faces are filled
    // in a blue 3.4:1 from both dice colours, so that it reads as neither;
    // their outlines, the ghost's edge on the board, are black or white,
    // whichever stands further from the ground (at least 4.5:1, and 3.4:1
    // or more from the blue); the pips are white on the blue.
    QColor previewOutline;
    QColor previewFill;
    QColor previewPips;

    QColor dieFill(Side side) const { return side == Side::White ? whiteDieFill : blackDieFill; }
    QColor diePips(Side side) const { return side == Side::White ? whiteDiePips : blackDiePips; }

    static Theme of(const QPalette& palette);
};

namespace detail {

// Entries 0 and 7 of the standard sixteen colours, white, and the blue of
// what is marked over the picture.
inline const QColor Black(0, 0, 0);
inline const QColor LightGrey(192, 192, 192);
inline const QColor White(255, 255, 255);
inline const QColor Blue(0, 96, 192);

// WCAG's relative luminance, and the contrast of two colours by it.
inline double luminance(const QColor& colour) {
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}
inline double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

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
    theme.ringDark = detail::Blue;
    theme.ringLight = detail::White;
    const QColor ground = theme.ground.color();
    theme.previewOutline =
        detail::contrast(detail::Black, ground) >= detail::contrast(detail::White, ground)
            ? detail::Black
            : detail::White;
    theme.previewFill = detail::Blue;
    theme.previewPips = detail::White;
    return theme;
}

} // namespace tarvok
