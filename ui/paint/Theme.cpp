/*
 * Derives the picture's colours from a palette and returns them by value, so a later palette
 * change shows only after another call.
 */
#include "paint/Theme.h"

#include <QPalette>

namespace tarvok {

namespace {

// Entries 0 and 7 of the standard sixteen colours, and white.
const QColor Black(0, 0, 0);
const QColor LightGrey(192, 192, 192);
const QColor White(255, 255, 255);

} // namespace

Theme Theme::of(const QPalette& palette) {
    Theme theme;
    // Takes the whole brush, so a textured window background keeps its texture.
    theme.ground = palette.window();
    theme.lines = palette.color(QPalette::WindowText);
    theme.faceOutline = Black;
    theme.whiteDieFill = LightGrey;
    theme.whiteDiePips = Black;
    theme.blackDieFill = Black;
    theme.blackDiePips = LightGrey;
    theme.blackMarkFill = Black;
    // Reads theme.lines, which must therefore be set before this.
    theme.blackMarkBorder = theme.lines;
    theme.whiteMarkFill = White;
    theme.whiteMarkBorder = Black;
    theme.ringDark = QColor(0, 96, 192);
    theme.ringLight = White;
    return theme;
}

} // namespace tarvok
