/*
 * Supplies reproducible noise, reads between pixels, and short ways to build and fill shapes. The
 * noise comes in layers: latticeValue hashes whole coordinates, smoothNoise blends the four around
 * a point, and fractalNoise adds up smoothNoise at rising frequencies. No function keeps state
 * between calls, so equal arguments give equal noise.
 */
#include "Drawing.h"

#include <QPoint>
#include <QPolygonF>

namespace drawing {

// Unsigned arithmetic wraps by definition, so negative coordinates and overflow are well defined.
// Changing a constant or a shift changes the noise everywhere.
double latticeValue(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // Dividing by 2^32 keeps even the largest hash, 4294967295, below 1.
    return h / 4294967296.0;
}

double smoothNoise(double x, double y, std::uint32_t seed) {
    // floor, not a cast, keeps the cells even below zero: -0.25 lies in cell -1 at offset 0.75,
    // which smoothstep bends to 0.84375.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int x0 = static_cast<int>(fx);
    const int y0 = static_cast<int>(fy);
    const double tx = smoothstep(0.0, 1.0, x - fx);
    const double ty = smoothstep(0.0, 1.0, y - fy);
    const double top = lerp(latticeValue(x0, y0, seed), latticeValue(x0 + 1, y0, seed), tx);
    const double bottom = lerp(latticeValue(x0, y0 + 1, seed), latticeValue(x0 + 1, y0 + 1, seed), tx);
    return lerp(top, bottom, ty);
}

// Dividing by the sum of the weights keeps the range of a single layer: three octaves weigh 0.5 +
// 0.25 + 0.125 = 0.875. `octaves` must be at least 1, or the total is 0.
double fractalNoise(double x, double y, int octaves, std::uint32_t seed) {
    double sum = 0.0;
    double amplitude = 0.5;
    double total = 0.0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += amplitude * smoothNoise(x, y, seed + 101u * static_cast<std::uint32_t>(octave));
        total += amplitude;
        amplitude *= 0.5;
        // A factor slightly off 2 keeps the finer lattice from lining up with the coarser one.
        x *= 2.03;
        y *= 2.03;
    }
    return sum / total;
}

Sample sampleBilinear(const QImage& image, double x, double y) {
    // Stopping short of the last pixel leaves room for the right and lower neighbours: at width
    // 16, x ends at 14.999 and reads columns 14 and 15. The image needs 32-bit pixels and at least
    // two each way.
    x = std::clamp(x, 0.0, image.width() - 1.001);
    y = std::clamp(y, 0.0, image.height() - 1.001);
    const int x0 = static_cast<int>(x);
    const int y0 = static_cast<int>(y);
    const double tx = x - x0;
    const double ty = y - y0;
    Sample result;
    // In the order of `corners`, and adding up to 1: tx 0.25 and ty 0.5 give 0.375, 0.125, 0.375,
    // 0.125.
    const double weights[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
    const QPoint corners[4] = {{x0, y0}, {x0 + 1, y0}, {x0, y0 + 1}, {x0 + 1, y0 + 1}};
    for (int i = 0; i < 4; ++i) {
        const QRgb c = reinterpret_cast<const QRgb*>(image.constScanLine(corners[i].y()))[corners[i].x()];
        result.colour = result.colour + Rgb::from(c) * weights[i];
        result.alpha += qAlpha(c) / 255.0 * weights[i];
    }
    return result;
}

QPainterPath polygonPath(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

QPainterPath ellipsePath(QPointF centre, double radiusX, double radiusY) {
    QPainterPath path;
    path.addEllipse(centre, radiusX, radiusY);
    return path;
}

QLinearGradient verticalGradient(double top, double bottom, const QColor& upper, const QColor& lower) {
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, upper);
    gradient.setColorAt(1, lower);
    return gradient;
}

// `top` and `bottom` need not be the shape's own edges, so several shapes can share one run of
// colour.
void fillVertical(QPainter& p, const QPainterPath& shape, double top, double bottom, const QColor& upper,
                  const QColor& lower) {
    p.fillPath(shape, verticalGradient(top, bottom, upper, lower));
}

void fillVertical(QPainter& p, const QRectF& box, const QColor& upper, const QColor& lower) {
    QPainterPath path;
    path.addRect(box);
    fillVertical(p, path, box.top(), box.bottom(), upper, lower);
}

QImage paintOnGrid(QSize grid, int scale, const QColor& background,
                   const std::function<void(QPainter&)>& draw) {
    QImage image(grid * scale, QImage::Format_RGB32);
    image.fill(background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // From here on, coordinates are grid units: at scale 8, 2.5 lands on pixel 20.
    p.scale(scale, scale);
    draw(p);
    return image;
}

} // namespace drawing
