#pragma once

#include "ui/BoardGeometry.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <vector>

namespace tarvok {

inline QColor toQColor(geometry::Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// The main window's client area: paints the static board (lines and start
// marks) and, over it, a retained drawing layer that only its owner changes.
// Reports double-clicks and pointer moves on its free surface.
class BoardSurface : public QWidget {
    Q_OBJECT
public:
    explicit BoardSurface(QWidget* parent = nullptr);

    QSize sizeHint() const override;

    // The drawing layer. Its content survives every repaint until cleared.
    void clearLayer();
    // A box covers the pixels from corner1 to corner2, both included; its
    // outermost penWidth pixels on every side are the outline, the rest is
    // filled. A box no wider than 2 x penWidth is outline only.
    void drawBox(QPoint corner1, QPoint corner2, int penWidth, QColor outline, QColor fill);

signals:
    // pos: the pixel of the client area under the pointer.
    void doubleClicked(QPoint pos);
    // Also without a button held; pos as for doubleClicked.
    void pointerMoved(QPoint pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct Box {
        QRect rect;
        int penWidth;
        QColor outline;
        QColor fill;
    };
    void paintBoard(QPainter& painter) const;
    // Brings the layer up to date with the boxes drawn since the last paint,
    // at the current device pixel ratio.
    void updateLayer();

    // Every box since the last clear, kept so that the layer can be made
    // anew, crisp, when the device pixel ratio changes.
    std::vector<Box> m_boxes;
    std::size_t m_paintedBoxes = 0; // how many of m_boxes the layer shows
    bool m_layerCleared = true;
    QImage m_layer;
};

} // namespace tarvok
