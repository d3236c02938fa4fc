#include "window/ButtonCaptions.h"

#include <QEvent>
#include <QFont>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <vector>

namespace tarvok {

namespace {

constexpr qreal Step = 0.5;       // points
constexpr qreal SmallestSize = 6; // points; below that a caption is unreadable anyway

// Whether the caption stands whole within the button's frame, where the
// style draws it. (Not the size hint: that asks for margins besides, and
// some styles', Adwaita's, are wide.)
bool captionFits(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect contents =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const QSize caption = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    return caption.width() <= contents.width() && caption.height() <= contents.height();
}

bool allFit(const std::vector<QPointer<QPushButton>>& buttons) {
    return std::all_of(buttons.begin(), buttons.end(),
                       [](const QPushButton* button) { return !button || captionFits(*button); });
}

class CaptionFitting : public QObject {
public:
    explicit CaptionFitting(const std::vector<QPushButton*>& buttons)
        : QObject(buttons.front()), m_buttons(buttons.begin(), buttons.end()) {
        // The parent inherits the default font, as the buttons do until they
        // have one of their own, and takes every change of it and of the style.
        buttons.front()->parentWidget()->installEventFilter(this);
        fit();
    }

    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::FontChange || type == QEvent::StyleChange) && !m_pending) {
            // Once for all the buttons, after each has taken the change.
            m_pending = true;
            QMetaObject::invokeMethod(
                this, [this] { fit(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void fit() {
        m_pending = false;
        for (QPushButton* button : m_buttons) {
            if (button) {
                button->setFont(QFont()); // the font it inherits
            }
        }
        if (allFit(m_buttons) || !m_buttons.front()) {
            return;
        }
        QFont font = m_buttons.front()->font();
        const bool inPoints = font.pointSizeF() > 0;
        qreal size = inPoints ? font.pointSizeF() : font.pixelSize();
        const qreal step = inPoints ? Step : 1;
        const qreal smallest = inPoints ? SmallestSize : 8;
        while (size - step >= smallest) {
            size -= step;
            if (inPoints) {
                font.setPointSizeF(size);
            } else {
                font.setPixelSize(int(size));
            }
            for (QPushButton* button : m_buttons) {
                if (button) {
                    button->setFont(font);
                }
            }
            if (allFit(m_buttons)) {
                return;
            }
        }
    }

    std::vector<QPointer<QPushButton>> m_buttons;
    bool m_pending = false;
};

} // namespace

void fitCaptions(QWidget* parent) {
    const QList<QPushButton*> found =
        parent->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    if (!found.isEmpty()) {
        new CaptionFitting({found.begin(), found.end()});
    }
}

} // namespace tarvok
