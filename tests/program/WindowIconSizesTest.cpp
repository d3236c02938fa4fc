// X11 hands the window manager one picture of the window icon per size the
// icon has: each drawn size, and 64 and 128 px for task switchers, which
// the SVG draws.

#include "app/AppIcon.h"

#include <QDir>
#include <QIcon>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TEST(WindowIconSizes, AreTheDrawnOnesAndTheTaskSwitchers) {
    std::vector<int> expected{64, 128};
    for (const QString& folder :
         QDir(QStringLiteral(TARVOK_ICONS)).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        expected.push_back(folder.section(u'x', 0, 0).toInt());
    }
    std::vector<int> sizes;
    for (const QSize& size : tarvok::appIcon().availableSizes()) {
        EXPECT_EQ(size.width(), size.height());
        sizes.push_back(size.width());
    }
    std::sort(expected.begin(), expected.end());
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, expected);
}

} // namespace
