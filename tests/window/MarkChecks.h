#pragma once

// Reading what is marked over the board off the screen: where a face's
// square and a die's cross lie, WCAG's contrast, and the screen in device
// pixels read in logical ones.

#include "game/Die.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace tarvok::test {

// The face's square, edges included, as the picture tests find it.
inline QRect squareOf(Node node, Face face) {
    QPoint corner(78 + 96 * (node.column - 1), 45 + 80 * (node.row - 1));
    switch (face) {
    case Face::North:
        corner += QPoint(0, -22);
        break;
    case Face::East:
        corner += QPoint(22, 0);
        break;
    case Face::South:
        corner += QPoint(0, 22);
        break;
    case Face::West:
        corner += QPoint(-22, 0);
        break;
    case Face::Top:
        break;
    }
    return {corner, QSize(23, 23)};
}

// The bounds of a die's cross on the node.
inline QRect crossOf(Node node) {
    return squareOf(node, Face::North) | squareOf(node, Face::East) | squareOf(node, Face::South) |
           squareOf(node, Face::West);
}

// Every pixel of the two-pixel band round the face's square as expected(x,
// y) says it should be; the first five that are not, named.
template <typename Expected>
void expectRingPixels(const QImage& marked, const QRect& square, Expected expected) {
    const QRect ring = square.adjusted(-2, -2, 2, 2);
    int wrong = 0;
    for (int y = ring.top(); y <= ring.bottom(); ++y) {
        for (int x = ring.left(); x <= ring.right(); ++x) {
            if (square.contains(x, y)) {
                continue;
            }
            if (marked.pixel(x, y) != expected(x, y) && ++wrong <= 5) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex
                              << marked.pixel(x, y) << ", expected " << expected(x, y);
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

// WCAG 2.2: relative luminance, and the contrast ratio of two colours.
inline double luminance(QRgb rgb) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}
inline double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A picture of the client area in device pixels, read in logical ones: the
// first device pixel wholly within the logical pixel.
struct Screen {
    QImage device;
    qreal ratio;
    QRgb at(int x, int y) const {
        return device.pixel(int(std::ceil(x * ratio)), int(std::ceil(y * ratio)));
    }
};

// Every device pixel within area (logical pixels) that the mark changed,
// against each of its eight neighbours of another colour, but those of the
// unjudged colours: at least 3:1. Collects the colours it borders.
inline void expectContrast(const Screen& marked, const Screen& plain, const QRect& area,
                           std::set<QRgb>& bordered, const std::set<QRgb>& unjudged = {}) {
    const QRect device(QPointF(area.topLeft() * marked.ratio).toPoint() - QPoint(1, 1),
                       QPointF((area.bottomRight() + QPoint(1, 1)) * marked.ratio).toPoint());
    int weak = 0;
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x) {
            const QRgb mark = marked.device.pixel(x, y);
            if (mark == plain.device.pixel(x, y)) {
                continue;
            }
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const QRgb next = marked.device.pixel(x + dx, y + dy);
                    if (next == mark || unjudged.count(next)) {
                        continue;
                    }
                    bordered.insert(next);
                    if (contrast(mark, next) < 3 && ++weak <= 5) {
                        ADD_FAILURE() << "device pixel (" << x << ", " << y << ") " << std::hex
                                      << mark << " beside " << next << ": " << std::dec
                                      << contrast(mark, next) << ":1";
                    }
                }
            }
        }
    }
    EXPECT_EQ(weak, 0);
}

} // namespace tarvok::test
