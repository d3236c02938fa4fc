#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace tarvok::test {

// Whether the button's caption stands whole in this font where the current
// style draws a button's label: the style's own measure, on a free button
// of the same size.
inline bool captionStandsWhole(const QPushButton& fixed, const QFont& font) {
    QPushButton free(fixed.text());
    free.setFont(font);
    free.setGeometry(fixed.geometry());
    free.ensurePolished();
    QStyleOptionButton option;
    option.initFrom(&free);
    option.text = free.text();
    const QRect label = free.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &free);
    QString shown = free.text();
    shown.remove(QLatin1Char('&'));
    return QFontMetrics(font).horizontalAdvance(shown) <= label.width();
}

} // namespace tarvok::test
