#pragma once

// The painters' shared tools: numbers and reproducible noise, a colour with room for arithmetic, pixel
// access and shorthands for the paths and gradients every picture uses.
//
// Every bit of randomness comes from fixed seeds and our own hash, not from the standard library's
// distributions (those differ between compilers), so the pictures come out the same on every build.

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>

namespace drawing {

inline constexpr double pi = 3.14159265358979323846;

inline double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}
inline double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}
inline double smoothstep(double edge0, double edge1, double v) {
    const double t = clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3.0 - 2.0 * t);
}

// Integer hash of a lattice point, mapped to [0, 1).
double latticeValue(int x, int y, std::uint32_t seed);

// Smooth value noise in [0, 1): the lattice values blended with a smoothstep so there are no creases.
double smoothNoise(double x, double y, std::uint32_t seed);

// Several octaves of smooth noise: large shapes with finer detail on top (clouds, stains, ripples).
double fractalNoise(double x, double y, int octaves, std::uint32_t seed);

// A reproducible dice for placing things (rivet rows, rust streaks, explosion spikes).
class Dice {
public:
    explicit Dice(std::uint32_t seed)
        : state(seed == 0 ? 1u : seed) {}
    double between(double low, double high) { return low + (high - low) * nextUnit(); }

private:
    double nextUnit() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state / 4294967296.0;
    }
    std::uint32_t state;
};

// A colour with room for arithmetic; channels are 0..255 but may stray while mixing.
struct Rgb {
    double r = 0, g = 0, b = 0;

    static Rgb from(QRgb c) { return {double(qRed(c)), double(qGreen(c)), double(qBlue(c))}; }
    static Rgb hex(unsigned v) {
        return {double((v >> 16) & 0xff), double((v >> 8) & 0xff), double(v & 0xff)};
    }
    QRgb toQRgb() const {
        auto channel = [](double v) {
            return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0)));
        };
        return qRgb(channel(r), channel(g), channel(b));
    }
    Rgb operator+(const Rgb& o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator-(const Rgb& o) const { return {r - o.r, g - o.g, b - o.b}; }
    Rgb operator*(double k) const { return {r * k, g * k, b * k}; }
};

inline Rgb mix(const Rgb& a, const Rgb& b, double t) {
    return a + (b - a) * t;
}

// What sampleBilinear reads: premultiplied colour and alpha (0..1).
struct Sample {
    Rgb colour;
    double alpha = 0;
};

// Reads a premultiplied image between pixels.
Sample sampleBilinear(const QImage& image, double x, double y);

inline QRgb* rowOf(QImage& image, int y) {
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}

// The colour with another opacity: shadows and stains that fade out keep their hue.
inline QColor withAlpha(const QColor& colour, int alpha) {
    return {colour.red(), colour.green(), colour.blue(), alpha};
}

QPainterPath polygonPath(std::initializer_list<QPointF> points);
QPainterPath ellipsePath(QPointF centre, double radiusX, double radiusY);

QLinearGradient verticalGradient(double top, double bottom, const QColor& upper, const QColor& lower);
void fillVertical(QPainter& p, const QPainterPath& shape, double top, double bottom, const QColor& upper,
                  const QColor& lower);
void fillVertical(QPainter& p, const QRectF& box, const QColor& upper, const QColor& lower);

// A picture laid out on a `grid` of whole pixels, painted `scale` times larger on an opaque `background`:
// `draw` works in grid units, antialiased, with no pen.
QImage paintOnGrid(QSize grid, int scale, const QColor& background,
                   const std::function<void(QPainter&)>& draw);

} // namespace drawing
