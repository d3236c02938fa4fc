#pragma once

// The tool tips' font at twice its size while it lives: a note S and L show
// takes it when it is first shown, and with it a full board leaves the note
// no room but the column by the buttons, where it is wrapped.

#include <QFont>
#include <QToolTip>

namespace tarvok::test {

class LargeToolTipFont {
public:
    LargeToolTipFont() {
        QFont large = m_before;
        large.setPointSizeF(2 * m_before.pointSizeF());
        QToolTip::setFont(large);
    }
    ~LargeToolTipFont() { QToolTip::setFont(m_before); }
    LargeToolTipFont(const LargeToolTipFont&) = delete;
    LargeToolTipFont& operator=(const LargeToolTipFont&) = delete;

private:
    QFont m_before = QToolTip::font();
};

} // namespace tarvok::test
