#pragma once

#include "ui/BoardFocus.h"
#include "ui/BoardGeometry.h"
#include "ui/BoardPlay.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace tarvok {

inline QColor toQColor(geometry::Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// The pixels of a face's square, its edges included.
inline QRect toQRect(geometry::FaceSquare square) {
    return {QPoint(square.left, square.top), QPoint(square.right(), square.bottom())};
}

// The main window's client area: the static board (lines and start marks)
// and, over it, a drawing layer that only its owner changes. Both live in
// one cached picture that a paint only copies to the screen. Reports
// double-clicks and pointer moves on its free surface.
class BoardSurface : public QWidget {
    Q_OBJECT
public:
    // A box covers the pixels from one corner to the other, both included;
    // its outermost penWidth pixels on every side are the outline, the rest
    // is filled. A box no wider than 2 x penWidth is outline only.
    struct Box {
        QRect rect;
        int penWidth;
        QColor outline;
        QColor fill;
    };
    static Box box(QPoint corner1, QPoint corner2, int penWidth, QColor outline, QColor fill) {
        return {QRect(corner1, corner2).normalized(), penWidth, outline, fill};
    }

    explicit BoardSurface(QWidget* parent = nullptr);

    QSize sizeHint() const override;

    // The game the board shows and plays; none until its owner sets it.
    BoardPlay* play() const { return m_play; }
    void setPlay(BoardPlay* play) { m_play = play; }
    // Says that the dice drawn now show the game's position, changed by
    // move when one was made. Once the keyboard has been on the board, its
    // focus goes to a die of the side to move.
    void tellRedrawn(const MoveRecord* move = nullptr);

    // The keyboard on the board. Only entering gives the board the focus,
    // never a click or Tab: from `from`, which gets it back on leaving.
    void enterFrom(QWidget* from);
    // The face the keyboard is on, while the board has the focus.
    std::optional<FocusedFace> focusedFace() const;

    // The drawing layer. Clearing takes every box off the board; boxes are
    // drawn in order, each over what is there. Each call changes the picture
    // at once and asks for a repaint of the area it changed only.
    void clearLayer();
    void drawBoxes(std::span<const Box> boxes);

signals:
    void redrawn();
    // The focused face changed, or the board took the focus.
    void faceFocused();
    // pos: the pixel of the client area under the pointer.
    void doubleClicked(QPoint pos);
    // Also without a button held; pos as for doubleClicked.
    void pointerMoved(QPoint pos);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Drops the picture, to be made anew from the board and m_boxes at its
    // next use, at the screen's device pixel ratio and in the palette then.
    void rebuild();
    // The picture, made first if it is not there.
    QImage& picture();

    // The boxes drawn since the last clear: the source of the dice in
    // m_picture, kept to make it anew at another pixel ratio or palette.
    std::vector<Box> m_boxes;
    BoardPlay* m_play = nullptr;

    // The keyboard: the face it is on, and the control to go back to.
    void placeFocus(const std::function<void()>& move);
    void moveFocus(const std::function<void()>& move);
    QRect focusArea() const;
    void leave();
    BoardFocus m_focus;
    QPointer<QWidget> m_from;
    // Derived from m_boxes: the board with the boxes over it, opaque, at
    // the device pixel ratio of the screen. It covers the board's part of
    // the client area (geometry::BoardAreaWidth x BoardAreaHeight); the rest
    // is plain background. Null until its first use after a rebuild.
    QImage m_picture;
};

} // namespace tarvok
