#pragma once

#include <QFont>
#include <QString>

#include <gtest/gtest.h>

namespace tarvok::test {

// The classic dialog font of the labels and the rules text: MS Sans Serif
// at 9.75 points, regular, plain.
inline void expectClassicFont(const QFont& font) {
    EXPECT_EQ(font.family(), QStringLiteral("MS Sans Serif"));
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 9.75);
    EXPECT_EQ(font.weight(), QFont::Normal);
    EXPECT_FALSE(font.italic());
    EXPECT_FALSE(font.underline());
    EXPECT_FALSE(font.strikeOut());
}

} // namespace tarvok::test
