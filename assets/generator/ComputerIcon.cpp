// The computer's window icon: a white pedestrian in mid-stride on black.

#include "IconPixels.h"
#include "Painters.h"

#include <QPen>
#include <QPolygonF>

namespace {

constexpr QRgb black = 0xff000000u;
constexpr QRgb white = 0xffffffffu;

// At 16 px no stroke survives being scaled down cleanly, so that size is placed pixel by pixel.
QImage drawComputerIcon16() {
    static const char* const figure[16] = {
        "................", //
        ".........##.....", // head
        "........####....", //
        "........####....", //
        ".........##.....", //
        "........##......", // neck
        ".......####.....", // shoulders
        "......#.##.#....", // arms swinging, body leaning into the step
        ".....#..##..#...", //
        ".....#.##.......", // hip
        "......##.##.....", // legs apart
        ".....##...##....", //
        "....##.....#....", //
        "...##......#....", //
        "...#.......###..", // trailing toe, leading foot flat
        "................", //
    };
    QImage icon(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            icon.setPixel(x, y, figure[y][x] == '#' ? white : black);
        }
    }
    return icon;
}

// Larger sizes: the same pose drawn with round strokes, then reduced to pure black and white.
QImage drawComputerIconLarge(int size) {
    return icons::drawHardEdged(size, QImage::Format_RGB32, Qt::black, {black, white}, [&](QPainter& p) {
        p.scale(size / 16.0, size / 16.0); // the figure is laid out on a 16-unit grid
        auto stroke = [&](double width, std::initializer_list<QPointF> points) {
            p.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF(points));
        };
        stroke(1.36, {{9.1, 5.6}, {8.0, 9.2}});                               // body, leaning into the step
        stroke(0.94, {{9.0, 5.8}, {10.5, 7.7}, {12.2, 8.1}});                 // forward arm
        stroke(0.94, {{8.8, 5.8}, {7.2, 7.7}, {6.2, 9.6}});                   // arm swinging back
        stroke(1.02, {{8.0, 9.2}, {10.0, 11.4}, {10.8, 14.3}, {12.6, 14.3}}); // leading leg, foot flat
        stroke(1.02, {{7.9, 9.2}, {6.9, 11.9}, {4.1, 13.8}});                 // trailing leg, heel up
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(9.5, 2.7), 1.2, 1.2);
    });
}

} // namespace

QImage drawComputerIcon(int size) {
    return size <= 16 ? drawComputerIcon16() : drawComputerIconLarge(size);
}
