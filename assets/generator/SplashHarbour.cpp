// The harbour around the ship: the sky, the far shore and the water that mirrors them both.

#include "Drawing.h"
#include "SplashScene.h"

#include <QPen>
#include <QRectF>

namespace splash {

using namespace drawing;

// Blue sky, lighter and hazier towards the horizon, warmed by a sun above the top-left corner, with a deck
// of cumulus seen in perspective (so the clouds flatten and crowd together towards the horizon).
QImage paintSky() {
    QImage sky(width, height, QImage::Format_ARGB32_Premultiplied);
    const Rgb zenith = Rgb::hex(0x3d6ea8);
    const Rgb horizonHaze = Rgb::hex(0xcdd9e0);
    const Rgb sunWarmth = Rgb::hex(0xfff1d6);
    const Rgb cloudLit = Rgb::hex(0xfcfbf7);
    const Rgb cloudShade = Rgb::hex(0x97a3b2);
    for (int y = 0; y < height; ++y) {
        QRgb* row = rowOf(sky, y);
        const double aboveHorizon = std::max(horizonY - y, 2.0);
        const double heightFraction = clamp01(aboveHorizon / horizonY);
        // Project the cloud layer: rows near the horizon look at clouds far away.
        const double distance = 900.0 / (aboveHorizon + 18.0);
        for (int x = 0; x < width; ++x) {
            Rgb colour = mix(horizonHaze, zenith, std::pow(heightFraction, 0.7));
            const double sunDistance = std::hypot(x + 60.0, y + 90.0);
            colour = mix(colour, sunWarmth, 0.45 * std::exp(-sunDistance / 230.0));

            const double u = (x - 275.0) * distance / 260.0;
            const double v = distance * 1.7;
            auto density = [&](double du, double dv) {
                return fractalNoise(u + du + 7.3, v + dv, 6, 11u) * 0.85 +
                       0.15 * smoothNoise(u * 0.3, v * 0.3, 12u);
            };
            const double d = density(0, 0);
            const double cover = smoothstep(0.50, 0.66, d);
            if (cover > 0.0) {
                // Lit from above: where the cloud thins upwards it catches the sun, thick bases stay grey.
                const double upward = density(0, -0.06) - d;
                const double light = clamp01(0.62 - upward * 9.0 + (0.6 - d) * 1.2);
                Rgb cloud = mix(cloudShade, cloudLit, light);
                // Distant clouds sink into the haze.
                cloud = mix(cloud, horizonHaze, smoothstep(60.0, 0.0, aboveHorizon) * 0.7);
                colour = mix(colour, cloud, cover * (0.35 + 0.65 * smoothstep(5.0, 60.0, aboveHorizon)));
            }
            row[x] = colour.toQRgb();
        }
    }
    return sky;
}

// Low hills on the far side of the harbour, paler with distance, with a few sheds and two harbour cranes.
void paintFarShore(QImage& scene) {
    QPainter p(&scene);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    auto ridge = [&](double baseY, double amplitude, double frequency, std::uint32_t seed, QColor colour) {
        QPainterPath path;
        path.moveTo(0, horizonY + 1);
        for (int x = 0; x <= width; x += 3) {
            path.lineTo(x, baseY - amplitude * fractalNoise(x * frequency, 0.5, 4, seed));
        }
        path.lineTo(width, horizonY + 1);
        path.closeSubpath();
        p.fillPath(path, colour);
    };
    ridge(horizonY - 6, 34, 0.012, 21u, QColor(0xb3c1cb));
    ridge(horizonY - 2, 18, 0.02, 22u, QColor(0xa1b0ba));

    // Sheds and warehouses along the far waterfront.
    Dice dice(23u);
    for (double x = 0; x < width;) {
        const double w = dice.between(10, 34);
        const double h = dice.between(3, 10);
        const int shade = static_cast<int>(dice.between(0x84, 0x9c));
        p.fillRect(QRectF(x, horizonY - h, w, h + 1), QColor(shade - 6, shade + 4, shade + 12));
        p.fillRect(QRectF(x, horizonY - h, w, 1), QColor(shade + 20, shade + 26, shade + 30));
        x += w + dice.between(0, 16);
    }

    // Two dockside cranes in the haze to the right of the bow.
    QPen steel(QColor(0x7f8f9b), 1.2);
    p.setPen(steel);
    for (double base : {506.0, 536.0}) {
        const double top = horizonY - 46;
        p.drawLine(QPointF(base - 4, horizonY), QPointF(base - 2, top));
        p.drawLine(QPointF(base + 4, horizonY), QPointF(base + 2, top));
        for (double y = horizonY - 8; y > top; y -= 8) {
            p.drawLine(QPointF(base - 3.5, y), QPointF(base + 3.5, y - 6));
        }
        p.drawLine(QPointF(base - 22, top), QPointF(base + 20, top)); // jib
        p.drawLine(QPointF(base - 22, top), QPointF(base, top - 8));
        p.drawLine(QPointF(base + 20, top), QPointF(base, top - 8));
        p.fillRect(QRectF(base - 5, top - 1, 10, 6), QColor(0x8494a0));
        p.drawLine(QPointF(base - 16, top), QPointF(base - 16, top + 14)); // hook cable
    }
}

// Harbour water: a dark green-grey body that mirrors the sky and the ship, broken up by ripples.
// Reflections are stronger far away (grazing angle) and get more distorted closer to the viewer.
void paintWater(QImage& scene, const QImage& aboveWater, const QImage& ship) {
    const Rgb farWater = Rgb::hex(0x4f6670);
    const Rgb nearWater = Rgb::hex(0x22343a);
    for (int y = static_cast<int>(horizonY); y < static_cast<int>(quayEdgeY) + 4; ++y) {
        QRgb* row = rowOf(scene, y);
        const double depth = clamp01((y - horizonY) / (quayEdgeY - horizonY));
        const double reflectance = lerp(0.78, 0.5, depth);
        const Rgb body = mix(farWater, nearWater, depth);
        for (int x = 0; x < width; ++x) {
            const double wobbleX = (fractalNoise(x * 0.035, y * 0.45, 3, 51u) - 0.5) * (4 + 16 * depth);
            const double wobbleY = (smoothNoise(x * 0.05, y * 0.7, 52u) - 0.5) * (1 + 4 * depth);
            const double mirroredSkyY = std::max(2 * horizonY - y + wobbleY, 0.0);
            Rgb reflection = sampleBilinear(aboveWater, x + wobbleX, mirroredSkyY).colour;
            if (y >= waterlineY - 1) {
                const Sample hull = sampleBilinear(ship, x + wobbleX, 2 * waterlineY - y + wobbleY);
                reflection = hull.colour + reflection * (1 - hull.alpha);
            }
            Rgb colour = mix(body, reflection * 0.86, reflectance);
            // Ripple crests tilt towards the bright sky, troughs show the dark water below.
            const double ripple = fractalNoise(x * 0.025, y * 1.1, 4, 53u);
            colour = colour * (1.0 + (ripple - 0.5) * 0.55);
            const double glint = smoothstep(0.70, 0.80, fractalNoise(x * 0.04, y * 1.6, 3, 54u));
            colour = mix(colour, Rgb::hex(0xe4ecef), glint * 0.35 * (1 - depth * 0.5));
            // The hull shades the water right along its side.
            if (x > sternX && x < bowX - 20) {
                colour = colour * (1.0 - 0.35 * smoothstep(waterlineY + 10, waterlineY, y) *
                                             smoothstep(waterlineY - 6, waterlineY, y));
            }
            row[x] = colour.toQRgb();
        }
    }
}

} // namespace splash
