#pragma once

#include <QFont>

namespace tarvok {

// "MS Sans Serif", 9.75 pt, regular: the turn indicator's labels and the
// rules view. Where the face is missing, fontconfig picks a sans-serif.
inline QFont classicFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(9.75);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

} // namespace tarvok
