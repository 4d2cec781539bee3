// Paints every picture the game shows: the splash, the five ship side views, the "sunk" marker and the
// two window icons. Nothing is taken from elsewhere, so any picture can be remade or tweaked at any time:
//
//     make_assets OUTPUT_DIR
//
// The output is deterministic: every bit of randomness comes from fixed seeds and our own hash, not from
// the standard library's distributions (those differ between compilers).

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------------------
// Numbers and noise
// ---------------------------------------------------------------------------------------------------------

constexpr double pi = 3.14159265358979323846;

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}
double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}
double smoothstep(double edge0, double edge1, double v) {
    const double t = clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3.0 - 2.0 * t);
}

// Integer hash of a lattice point, mapped to [0, 1).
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
    return h / 4294967296.0;
}

// Smooth value noise in [0, 1): the lattice values blended with a smoothstep so there are no creases.
double smoothNoise(double x, double y, std::uint32_t seed) {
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

// Several octaves of smooth noise: large shapes with finer detail on top (clouds, stains, ripples).
double fractalNoise(double x, double y, int octaves, std::uint32_t seed) {
    double sum = 0.0;
    double amplitude = 0.5;
    double total = 0.0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += amplitude * smoothNoise(x, y, seed + 101u * static_cast<std::uint32_t>(octave));
        total += amplitude;
        amplitude *= 0.5;
        x *= 2.03;
        y *= 2.03;
    }
    return sum / total;
}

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

Rgb mix(const Rgb& a, const Rgb& b, double t) {
    return a + (b - a) * t;
}

// Reads a premultiplied image between pixels; returns premultiplied colour and alpha (0..1).
struct Sample {
    Rgb colour;
    double alpha = 0;
};

Sample sampleBilinear(const QImage& image, double x, double y) {
    x = std::clamp(x, 0.0, image.width() - 1.001);
    y = std::clamp(y, 0.0, image.height() - 1.001);
    const int x0 = static_cast<int>(x);
    const int y0 = static_cast<int>(y);
    const double tx = x - x0;
    const double ty = y - y0;
    Sample result;
    const double weights[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
    const QPoint corners[4] = {{x0, y0}, {x0 + 1, y0}, {x0, y0 + 1}, {x0 + 1, y0 + 1}};
    for (int i = 0; i < 4; ++i) {
        const QRgb c = reinterpret_cast<const QRgb*>(image.constScanLine(corners[i].y()))[corners[i].x()];
        result.colour = result.colour + Rgb::from(c) * weights[i];
        result.alpha += qAlpha(c) / 255.0 * weights[i];
    }
    return result;
}

QRgb* rowOf(QImage& image, int y) {
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}

// ---------------------------------------------------------------------------------------------------------
// The splash: a grey warship moored at a concrete quay, painted to read like a photograph
// ---------------------------------------------------------------------------------------------------------

// Where things sit in the 550 x 469 picture. The button "Inizia una nuova partita" covers roughly
// x 360..481, y 328..369, so that corner holds only plain quay concrete.
namespace splash {
constexpr int width = 550;
constexpr int height = 469;
constexpr double horizonY = 252;   // far shore meets the water
constexpr double waterlineY = 300; // where the ship's hull meets the water
constexpr double quayEdgeY = 336;  // the near edge of the water; the quay top runs from here to the bottom
constexpr double sternX = 22;
constexpr double bowX = 490;
constexpr double vanishingX = 250; // joints of the quay slabs converge here, on the horizon

// Height of the weather deck edge at x: flat aft, sweeping up to the bow as real hulls do.
double deckEdgeY(double x) {
    if (x < 300) {
        return 262 - 2.0 * (x - sternX) / (300 - sternX);
    }
    const double t = (x - 300) / (bowX - 300);
    return 260 - 19.0 * t * t;
}
} // namespace splash

// Blue sky, lighter and hazier towards the horizon, warmed by a sun above the top-left corner, with a deck
// of cumulus seen in perspective (so the clouds flatten and crowd together towards the horizon).
QImage paintSky() {
    using namespace splash;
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
    using namespace splash;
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

// Helpers for the ship drawing.
void fillVertical(QPainter& p, const QPainterPath& shape, double top, double bottom, QColor upper,
                  QColor lower) {
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, upper);
    gradient.setColorAt(1, lower);
    p.fillPath(shape, gradient);
}

void fillVertical(QPainter& p, const QRectF& box, QColor upper, QColor lower) {
    QPainterPath path;
    path.addRect(box);
    fillVertical(p, path, box.top(), box.bottom(), upper, lower);
}

QPainterPath polygonPath(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

// A deck house: light grey side, a bright edge where the roof catches the sun, a shadow line below it.
void paintDeckhouse(QPainter& p, const QPainterPath& shape) {
    const QRectF bounds = shape.boundingRect();
    fillVertical(p, shape, bounds.top(), bounds.bottom(), QColor(0x939ba2), QColor(0x6c757d));
    p.save();
    p.setClipPath(shape);
    p.fillRect(QRectF(bounds.left(), bounds.top(), bounds.width(), 1.2), QColor(0xc9d0d5));
    p.fillRect(QRectF(bounds.left(), bounds.top() + 1.2, bounds.width(), 1.5), QColor(0, 0, 0, 40));
    // The sunlit aft end of the house (the sun is astern and to the left) and a shadowed forward end.
    p.fillRect(QRectF(bounds.left(), bounds.top(), 2.5, bounds.height()), QColor(255, 255, 255, 40));
    p.fillRect(QRectF(bounds.right() - 3, bounds.top(), 3, bounds.height()), QColor(0, 0, 0, 35));
    p.restore();
}

void paintWindowRow(QPainter& p, double left, double right, double top, double height, double pitch,
                    double paneWidth) {
    for (double x = left; x + paneWidth <= right; x += pitch) {
        QLinearGradient glass(0, top, 0, top + height);
        glass.setColorAt(0, QColor(0x6f8796)); // the sky mirrored in the top of the pane
        glass.setColorAt(0.45, QColor(0x27323a));
        glass.setColorAt(1, QColor(0x1c2328));
        p.fillRect(QRectF(x, top, paneWidth, height), glass);
    }
}

void paintDoor(QPainter& p, double x, double bottom) {
    QPainterPath door;
    door.addRoundedRect(QRectF(x, bottom - 11, 5, 10), 1.5, 1.5);
    p.fillPath(door, QColor(0x6d767e));
    p.setPen(QPen(QColor(0x596168), 0.7));
    p.drawPath(door);
    p.setPen(Qt::NoPen);
}

void paintSuperstructure(QPainter& p) {
    using namespace splash;
    p.setPen(Qt::NoPen);

    // Hangar, with a radar dome on a short pedestal on its roof.
    const QPainterPath hangar = polygonPath({{104, 264}, {108, 219}, {182, 219}, {182, 264}});
    paintDeckhouse(p, hangar);
    paintDoor(p, 160, 258);
    p.fillRect(QRectF(138, 207, 6, 12), QColor(0x8c949b));
    QRadialGradient domeLight(QPointF(136, 198), 12);
    domeLight.setColorAt(0, QColor(0xf1f2f0));
    domeLight.setColorAt(1, QColor(0xa9b0b6));
    QPainterPath dome;
    dome.addEllipse(QPointF(141, 201), 8, 8);
    p.fillPath(dome, domeLight);

    // Midships deck house carrying the funnel and the boats.
    paintDeckhouse(p, polygonPath({{182, 264}, {182, 228}, {296, 228}, {296, 264}}));
    paintDoor(p, 268, 258);

    // Funnel, raked aft, with a black soot-stained cap and louvres.
    const QPainterPath funnel = polygonPath({{214, 229}, {207, 183}, {249, 183}, {262, 229}});
    QLinearGradient funnelLight(207, 0, 262, 0);
    funnelLight.setColorAt(0, QColor(0xb9c0c6)); // the sun comes from the left
    funnelLight.setColorAt(0.5, QColor(0x9aa2a9));
    funnelLight.setColorAt(1, QColor(0x7b848c));
    p.fillPath(funnel, funnelLight);
    p.fillPath(polygonPath({{207, 183}, {206, 177}, {250, 177}, {249, 183}}), QColor(0x24272a));
    QLinearGradient soot(0, 183, 0, 196);
    soot.setColorAt(0, QColor(20, 20, 20, 110));
    soot.setColorAt(1, QColor(20, 20, 20, 0));
    p.fillPath(polygonPath({{207, 183}, {209, 196}, {252, 196}, {249, 183}}), soot);
    for (double y = 200; y < 222; y += 3.5) {
        p.fillRect(QRectF(220, y, 26, 1.3), QColor(0x6a727a));
    }

    // Rescue boat in its bay, orange so it is easy to spot at sea.
    fillVertical(p, QRectF(184, 230, 44, 26), QColor(0x2c3136), QColor(0x40474d));
    QPainterPath boat;
    boat.moveTo(188, 236);
    boat.lineTo(222, 236);
    boat.quadTo(226, 236, 224, 242);
    boat.lineTo(192, 244);
    boat.quadTo(187, 242, 188, 236);
    fillVertical(p, boat, 236, 244, QColor(0xf08a3c), QColor(0xa9501c));
    p.fillRect(QRectF(196, 231, 12, 5), QColor(0x5d6266));
    p.fillRect(QRectF(186, 224, 2, 14), QColor(0x5f676e)); // davits
    p.fillRect(QRectF(224, 224, 2, 14), QColor(0x5f676e));

    // Bridge block in three tiers, the bridge windows at the top facing forward.
    paintDeckhouse(p, polygonPath({{296, 264}, {296, 233}, {392, 233}, {396, 264}}));
    paintDeckhouse(p, polygonPath({{302, 234}, {302, 214}, {378, 214}, {386, 234}}));
    paintWindowRow(p, 356, 372, 221, 4, 8, 5);
    paintDoor(p, 380, 258);
    paintDeckhouse(p, polygonPath({{306, 215}, {306, 196}, {368, 196}, {380, 215}}));
    paintWindowRow(p, 318, 372, 200, 6, 6.5, 5);
    p.fillRect(QRectF(300, 195, 84, 2), QColor(0xc3cacf)); // bridge wings, catching the light
    p.fillRect(QRectF(300, 197, 84, 1.4), QColor(0, 0, 0, 60));

    // Forward gun on the forecastle.
    const double gunDeck = deckEdgeY(414);
    QPainterPath gunHouse;
    gunHouse.moveTo(396, gunDeck + 2);
    gunHouse.lineTo(399, gunDeck - 13);
    gunHouse.lineTo(418, gunDeck - 17);
    gunHouse.quadTo(431, gunDeck - 15, 436, gunDeck - 4);
    gunHouse.lineTo(436, gunDeck + 2);
    gunHouse.closeSubpath();
    const QLineF barrel(QPointF(426, gunDeck - 10), QPointF(470, gunDeck - 22));
    p.setPen(QPen(QColor(0x5f676e), 3.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(barrel);
    p.setPen(QPen(QColor(0xa3aab0), 0.9, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(barrel.translated(0, -1.0));
    p.setPen(Qt::NoPen);
    fillVertical(p, gunHouse, gunDeck - 17, gunDeck + 2, QColor(0xaab1b7), QColor(0x6f7880));
    p.fillRect(QRectF(402, gunDeck - 15, 16, 1), QColor(0xd0d6da));
    p.fillRect(QRectF(396, gunDeck - 1, 40, 3), QColor(0, 0, 0, 50));

    // Vertical launcher hatches and a small fire-control director ahead of the bridge.
    fillVertical(p, QRectF(384, deckEdgeY(386) - 5, 14, 6), QColor(0x9aa2a9), QColor(0x7b848c));
    fillVertical(p, QRectF(372, 186, 10, 10), QColor(0xb6bdc3), QColor(0x8a939a));
}

// Tapering lattice mast with yards, a rotating radar and whip aerials, above the bridge.
void paintMasts(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    const QColor steel(0x5f676e);
    p.setPen(QPen(steel, 1.6));
    p.drawLine(QPointF(324, 197), QPointF(334, 132));
    p.drawLine(QPointF(350, 197), QPointF(340, 132));
    p.setPen(QPen(steel, 0.9));
    for (int level = 0; level < 5; ++level) {
        const double y0 = 196 - level * 13;
        const double y1 = y0 - 13;
        const double half0 = 13 - level * 1.6;
        const double half1 = 13 - (level + 1) * 1.6;
        p.drawLine(QPointF(337 - half0, y0), QPointF(337 + half1, y1));
        p.drawLine(QPointF(337 + half0, y0), QPointF(337 - half1, y1));
    }
    p.setPen(QPen(steel, 1.8));
    p.drawLine(QPointF(337, 134), QPointF(337, 100)); // topmast
    p.setPen(QPen(steel, 1.2));
    p.drawLine(QPointF(318, 158), QPointF(356, 158)); // yards
    p.drawLine(QPointF(326, 121), QPointF(348, 121));
    p.setPen(QPen(steel, 0.6));
    p.drawLine(QPointF(318, 158), QPointF(318, 163)); // signal halyards hanging from the yard ends
    p.drawLine(QPointF(356, 158), QPointF(356, 163));
    p.drawLine(QPointF(337, 100), QPointF(337, 88)); // whip aerial at the masthead
    p.drawLine(QPointF(330, 121), QPointF(327, 99));
    p.setPen(Qt::NoPen);

    // Search radar: a flat slotted array on a pedestal.
    p.fillRect(QRectF(333, 139, 8, 5), QColor(0x6e767d));
    fillVertical(p, QRectF(319, 134, 36, 5), QColor(0xc2c8cc), QColor(0x7d868d));
    QPainterPath topDome;
    topDome.addEllipse(QPointF(337, 112), 4.5, 4.5);
    p.fillPath(topDome, QColor(0xdcdfe0));
    p.fillRect(QRectF(334, 116, 6, 3), QColor(0x6e767d));

    // Short aft mast on the hangar.
    p.setPen(QPen(steel, 1.4));
    p.drawLine(QPointF(168, 219), QPointF(168, 186));
    p.setPen(QPen(steel, 0.9));
    p.drawLine(QPointF(160, 196), QPointF(176, 196));
    p.drawLine(QPointF(168, 186), QPointF(168, 176));
    p.setPen(Qt::NoPen);

    // Ensign staff at the stern and jack staff at the bow (bare: flags would need emblems).
    p.setPen(QPen(QColor(0x4e555b), 1.1));
    p.drawLine(QPointF(27, 262), QPointF(24, 236));
    p.drawLine(QPointF(486, 242), QPointF(489, 226));
    p.setPen(Qt::NoPen);
}

QPainterPath hullOutline() {
    using namespace splash;
    QPainterPath hull;
    hull.moveTo(sternX, deckEdgeY(sternX));
    for (double x = sternX + 4; x <= bowX; x += 4) {
        hull.lineTo(x, deckEdgeY(x));
    }
    // Raked, slightly curved stem down to the forefoot at the waterline.
    hull.cubicTo(QPointF(bowX - 3, 258), QPointF(bowX - 14, 286), QPointF(bowX - 26, waterlineY + 4));
    hull.lineTo(sternX + 8, waterlineY + 4);
    hull.lineTo(sternX + 3, waterlineY - 18);
    hull.closeSubpath();
    return hull;
}

void paintHull(QPainter& p) {
    using namespace splash;
    const QPainterPath hull = hullOutline();
    QLinearGradient side(0, 240, 0, waterlineY);
    side.setColorAt(0, QColor(0x838c93));
    side.setColorAt(0.3, QColor(0x707980));
    side.setColorAt(1, QColor(0x4f585f));
    p.fillPath(hull, side);

    p.save();
    p.setClipPath(hull);
    // The bow flares away from the light, so its side is a little darker.
    QLinearGradient flare(380, 0, bowX, 0);
    flare.setColorAt(0, QColor(0, 0, 0, 0));
    flare.setColorAt(1, QColor(0, 0, 0, 45));
    p.fillRect(QRectF(380, 230, bowX - 380, 80), flare);

    // Welded plate seams: faint lines that catch the light on one side.
    for (double x = sternX + 30; x < bowX - 20; x += 31) {
        p.fillRect(QRectF(x, 230, 0.8, 80), QColor(0, 0, 0, 18));
        p.fillRect(QRectF(x + 0.8, 230, 0.6, 80), QColor(255, 255, 255, 14));
    }
    p.fillRect(QRectF(0, 281, width, 0.8), QColor(0, 0, 0, 18));

    // The deck edge overhangs the side a little: a soft shadow just beneath it.
    for (double x = sternX; x < bowX; x += 2) {
        const double y = deckEdgeY(x) + 1;
        QLinearGradient shade(0, y, 0, y + 6);
        shade.setColorAt(0, QColor(0, 0, 0, 60));
        shade.setColorAt(1, QColor(0, 0, 0, 0));
        p.fillRect(QRectF(x, y, 2, 6), shade);
    }

    // Open mooring deck under the quarterdeck, dark inside, with a pair of bitts.
    QPainterPath mooringDeck;
    mooringDeck.addRoundedRect(QRectF(36, 268, 44, 11), 3, 3);
    fillVertical(p, mooringDeck, 268, 279, QColor(0x1d2125), QColor(0x363c41));
    p.fillRect(QRectF(48, 272, 3, 7), QColor(0x5a6167));
    p.fillRect(QRectF(55, 272, 3, 7), QColor(0x5a6167));

    // Rust and grime weeping down from the scuppers.
    Dice dice(31u);
    for (int streak = 0; streak < 26; ++streak) {
        const double x = dice.between(sternX + 10, bowX - 30);
        const double top = deckEdgeY(x) + dice.between(1, 6);
        const double length = dice.between(6, 24);
        QLinearGradient weep(0, top, 0, top + length);
        const bool rusty = dice.between(0, 1) < 0.45;
        const QColor stain = rusty ? QColor(110, 70, 40, 70) : QColor(40, 40, 40, 50);
        weep.setColorAt(0, stain);
        weep.setColorAt(1, QColor(stain.red(), stain.green(), stain.blue(), 0));
        p.fillRect(QRectF(x, top, dice.between(0.8, 2.2), length), weep);
    }

    // Black boot-topping at the waterline.
    fillVertical(p, QRectF(0, waterlineY - 7, width, 11), QColor(0x2e3236), QColor(0x1c1f22));
    p.fillRect(QRectF(0, waterlineY - 7, width, 0.8), QColor(0x59606a));
    p.restore();

    // Sunlit edge of the weather deck and the guard rail above it.
    QPainterPath deckEdge;
    deckEdge.moveTo(sternX, deckEdgeY(sternX));
    for (double x = sternX + 4; x <= bowX; x += 4) {
        deckEdge.lineTo(x, deckEdgeY(x));
    }
    p.setPen(QPen(QColor(0xbcc3c8), 1.2));
    p.drawPath(deckEdge);
    p.setPen(QPen(QColor(0x6a737a), 0.7));
    p.drawPath(deckEdge.translated(0, -5));
    for (double x = sternX + 3; x < bowX - 2; x += 7) {
        p.drawLine(QPointF(x, deckEdgeY(x) - 5), QPointF(x, deckEdgeY(x)));
    }
    p.setPen(Qt::NoPen);

    // Portholes along the forward hull, each with a bright rim from the sun.
    for (double x = 330; x < 446; x += 9) {
        const double y = deckEdgeY(x) + 11;
        QPainterPath port;
        port.addEllipse(QPointF(x, y), 1.7, 1.7);
        p.fillPath(port, QColor(0x262b30));
        p.fillRect(QRectF(x - 1.2, y + 1.5, 2.4, 0.7), QColor(255, 255, 255, 60));
    }

    // Anchor in its hawse pocket near the bow.
    const QPointF hawse(bowX - 34, deckEdgeY(bowX - 34) + 9);
    QPainterPath pocket;
    pocket.addRoundedRect(QRectF(hawse.x() - 7, hawse.y() - 4, 14, 11), 4, 4);
    p.fillPath(pocket, QColor(0x4d555c));
    p.setPen(QPen(QColor(0x2a2e32), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hawse + QPointF(0, -2), hawse + QPointF(0, 5));
    p.drawArc(QRectF(hawse.x() - 4.5, hawse.y() + 0.5, 9, 6), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);

    // Mooring chocks the lines run through, at the quarter and the bow.
    p.fillRect(QRectF(52, deckEdgeY(52) - 1, 9, 4), QColor(0x3e454b));
    p.fillRect(QRectF(426, deckEdgeY(426) - 1, 9, 4), QColor(0x3e454b));
}

// Fine grain and a few darker blotches on the painted steel, so the ship does not look like plastic.
void weatherShip(QImage& ship) {
    for (int y = 0; y < ship.height(); ++y) {
        QRgb* row = rowOf(ship, y);
        for (int x = 0; x < ship.width(); ++x) {
            const int alpha = qAlpha(row[x]);
            if (alpha == 0) {
                continue;
            }
            const double grime = (fractalNoise(x * 0.08, y * 0.3, 4, 41u) - 0.5) * 0.16;
            const double grain = (latticeValue(x, y, 42u) - 0.5) * 0.06;
            const double k = 1.0 + grime + grain;
            auto channel = [&](int v) {
                return std::clamp(static_cast<int>(v * k), 0, alpha);
            };
            row[x] = qRgba(channel(qRed(row[x])), channel(qGreen(row[x])), channel(qBlue(row[x])), alpha);
        }
    }
}

QImage paintShip() {
    QImage ship(splash::width, splash::height, QImage::Format_ARGB32_Premultiplied);
    ship.fill(Qt::transparent);
    {
        QPainter p(&ship);
        p.setRenderHint(QPainter::Antialiasing);
        paintMasts(p);
        paintSuperstructure(p); // drawn before the hull so the hull's deck edge hides their feet
        paintHull(p);
    }
    weatherShip(ship);
    return ship;
}

// Harbour water: a dark green-grey body that mirrors the sky and the ship, broken up by ripples.
// Reflections are stronger far away (grazing angle) and get more distorted closer to the viewer.
void paintWater(QImage& scene, const QImage& aboveWater, const QImage& ship) {
    using namespace splash;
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

// Two black floating fenders keep the hull off the quay wall.
void paintFenders(QPainter& p) {
    for (double left : {118.0, 262.0}) {
        QPainterPath fender;
        fender.addRoundedRect(QRectF(left, 302, 54, 13), 6.5, 6.5);
        QLinearGradient rubber(0, 302, 0, 315);
        rubber.setColorAt(0, QColor(0x5a5e60));
        rubber.setColorAt(0.3, QColor(0x2b2e30));
        rubber.setColorAt(1, QColor(0x121415));
        p.fillPath(fender, rubber);
        // Old tyres chained around it.
        for (double x = left + 6; x < left + 50; x += 8) {
            p.fillRect(QRectF(x, 302.5, 1.2, 12), QColor(0, 0, 0, 70));
        }
        QLinearGradient waterShadow(0, 314, 0, 320);
        waterShadow.setColorAt(0, QColor(0, 0, 0, 90));
        waterShadow.setColorAt(1, QColor(0, 0, 0, 0));
        p.fillRect(QRectF(left + 2, 314, 50, 6), waterShadow);
    }
}

// The quay top: concrete slabs in perspective, each poured a little differently, stained and weathered, with
// a granite coping along the water's edge. A rain puddle in the left foreground mirrors the sky.
void paintQuay(QImage& scene, const QImage& sky) {
    using namespace splash;
    const Rgb concrete = Rgb::hex(0xa9a498);
    const Rgb coping = Rgb::hex(0xb7b3a9);
    constexpr double copingDepth = 9;
    constexpr double slabRowsPerUnit = 7.0; // slab joints along the quay, per unit of ground distance
    constexpr double slabLength = 80.0;     // and across it, in ground units
    // Ground position of a pixel on the quay plane: `distance` is 1 at the edge and shrinks towards the
    // viewer, `along` runs parallel to the edge.
    auto distanceAt = [&](double y) {
        return (quayEdgeY - horizonY) / (y - horizonY);
    };
    auto slabRowAt = [&](double y) {
        return std::floor(distanceAt(y) * slabRowsPerUnit);
    };
    for (int y = static_cast<int>(quayEdgeY); y < height; ++y) {
        QRgb* row = rowOf(scene, y);
        const double distance = distanceAt(y);
        const double slabRow = slabRowAt(y);
        const bool alongJoint = y > quayEdgeY + copingDepth && slabRowAt(y + 1) != slabRow;
        for (int x = 0; x < width; ++x) {
            const double along = (x - vanishingX) * distance;
            const double groundZ = distance * 40;
            const double slabColumn = std::floor(along / slabLength);
            const bool crossJoint = std::floor((x + 1 - vanishingX) * distance / slabLength) != slabColumn;
            Rgb colour = concrete * (0.94 + 0.1 * latticeValue(static_cast<int>(slabColumn),
                                                               static_cast<int>(slabRow), 65u));
            // Mottled surface, big damp or oily patches, and the grit of the aggregate.
            colour = colour * (0.86 + 0.24 * fractalNoise(along * 0.03, groundZ * 0.5, 5, 61u));
            colour = colour *
                     (1.0 - 0.22 * smoothstep(0.56, 0.78, fractalNoise(along * 0.01, groundZ * 0.1, 4, 62u)));
            colour = colour * (1.0 + (latticeValue(x, y, 63u) - 0.5) * 0.16);
            if (alongJoint || crossJoint) {
                colour = colour * 0.8;
            }
            if (y < quayEdgeY + copingDepth) {
                // The granite nose is dark where it turns down to the water, bright where it meets the sky.
                colour = mix(colour, coping * (0.95 + 0.1 * latticeValue(x / 3, y, 64u)), 0.7);
                if (y < quayEdgeY + 2) {
                    colour = colour * 0.6;
                } else if (y < quayEdgeY + 3) {
                    colour = colour * 1.12;
                } else if (y == static_cast<int>(quayEdgeY + copingDepth) - 1) {
                    colour = colour * 0.82;
                }
            }
            // The near ground is a little darker: it is not lit as flatly as the far quay.
            colour = colour * (1.0 - 0.14 * smoothstep(0.3, 1.0, (y - quayEdgeY) / (height - quayEdgeY)));
            // Damp concrete darkens round the puddle; the standing water mirrors the sky, dimmed and greyed.
            const double puddleReach = std::hypot((x - 120.0) / 95.0, (y - 432.0) / 18.0);
            const double wetness = fractalNoise(x * 0.022, y * 0.09, 4, 66u) + 0.38 - 0.38 * puddleReach;
            colour = colour * (1.0 - 0.22 * smoothstep(0.42, 0.56, wetness));
            const double standingWater = smoothstep(0.56, 0.6, wetness);
            if (standingWater > 0.0) {
                const Rgb mirrored = Rgb::from(sky.pixel(x, std::max(0, static_cast<int>(2 * horizonY) - y)));
                const Rgb greyed =
                    mix(mirrored, Rgb{1, 1, 1} * ((mirrored.r + mirrored.g + mirrored.b) / 3), 0.5);
                colour = mix(colour, greyed * 0.72, 0.7 * standingWater);
            }
            row[x] = colour.toQRgb();
        }
    }
}

// The aluminium gangway from the quay up to the ship's deck, with rope-laced handrails.
void paintGangway(QPainter& p) {
    using namespace splash;
    const double topY = deckEdgeY(240) - 1;
    const QPointF topLeft(232, topY), topRight(248, topY);
    const QPointF footLeft(222, 352), footRight(252, 352);
    QPainterPath ramp = polygonPath({topLeft, topRight, footRight, footLeft});
    QLinearGradient metal(0, topY, 0, 352);
    metal.setColorAt(0, QColor(0x6f7579));
    metal.setColorAt(1, QColor(0x9ca1a4));
    p.fillPath(ramp, metal);
    // Treads, closer together near the top where the ramp recedes from us.
    for (double t = 0.04; t < 1.0; t += 0.07) {
        const double y = lerp(topY, 352, t);
        const double left = lerp(topLeft.x(), footLeft.x(), t);
        const double right = lerp(topRight.x(), footRight.x(), t);
        p.fillRect(QRectF(left, y, right - left, 0.6 + t), QColor(0x464b4f));
    }
    QRadialGradient footShadow(QPointF(240, 353), 22);
    footShadow.setColorAt(0, QColor(0, 0, 0, 70));
    footShadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(footShadow);
    p.drawEllipse(QPointF(242, 353), 24, 4);
    p.setBrush(Qt::NoBrush);
    // Handrails on stanchions, and the safety net strung below them.
    for (const auto& [top, foot] : {std::pair{topLeft, footLeft}, std::pair{topRight, footRight}}) {
        const QPointF railTop = top + QPointF(0, -10);
        const QPointF railFoot = foot + QPointF(0, -22);
        p.setPen(QPen(QColor(0xb9bec1), 1.3));
        p.drawLine(railTop, railFoot);
        p.setPen(QPen(QColor(0xa6abae), 0.9));
        for (double t = 0; t <= 1.0; t += 0.25) {
            const QPointF post = top + (foot - top) * t;
            p.drawLine(post, post + QPointF(0, -lerp(10, 22, t)));
        }
        p.setPen(QPen(QColor(255, 255, 255, 45), 0.6));
        for (double t = 0.05; t < 1.0; t += 0.1) {
            const QPointF low = top + (foot - top) * t;
            const QPointF high = railTop + (railFoot - railTop) * (t + 0.05);
            p.drawLine(low, high);
        }
    }
    p.setPen(Qt::NoPen);
}

// Cast-iron bollard seen from slightly above, with its shadow falling away from the sun.
void paintBollard(QPainter& p, QPointF foot, double scale) {
    const double postHalf = 9 * scale;
    const double capHalf = 13 * scale;
    const double postHeight = 22 * scale;
    QRadialGradient shadow(foot + QPointF(16 * scale, 2 * scale), 26 * scale);
    shadow.setColorAt(0, QColor(0, 0, 0, 90));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(shadow);
    p.drawEllipse(foot + QPointF(14 * scale, 1 * scale), 28 * scale, 6 * scale);

    QLinearGradient iron(foot.x() - capHalf, 0, foot.x() + capHalf, 0);
    iron.setColorAt(0, QColor(0x6c6f70));
    iron.setColorAt(0.3, QColor(0x3a3d3e));
    iron.setColorAt(1, QColor(0x141617));
    // Base plate.
    p.setBrush(QColor(0x2d2f30));
    p.drawEllipse(foot, capHalf + 3 * scale, 4 * scale);
    // Post.
    QPainterPath post;
    post.moveTo(foot.x() - postHalf, foot.y());
    post.lineTo(foot.x() - postHalf * 0.85, foot.y() - postHeight);
    post.lineTo(foot.x() + postHalf * 0.85, foot.y() - postHeight);
    post.lineTo(foot.x() + postHalf, foot.y());
    post.arcTo(QRectF(foot.x() - postHalf, foot.y() - 3 * scale, 2 * postHalf, 6 * scale), 0, -180);
    p.fillPath(post, iron);
    // Cap, wider than the post so the line cannot slip off, its top catching the sky.
    const QPointF capCentre(foot.x(), foot.y() - postHeight);
    QPainterPath capSide;
    capSide.addRoundedRect(QRectF(capCentre.x() - capHalf, capCentre.y() - 4 * scale, 2 * capHalf, 6 * scale),
                           3 * scale, 3 * scale);
    p.fillPath(capSide, iron);
    QLinearGradient capTop(0, capCentre.y() - 8 * scale, 0, capCentre.y());
    capTop.setColorAt(0, QColor(0x8d9193));
    capTop.setColorAt(1, QColor(0x4a4d4f));
    p.setBrush(capTop);
    p.drawEllipse(capCentre - QPointF(0, 4 * scale), capHalf, 3.5 * scale);
    p.setBrush(Qt::NoBrush);
}

// A hawser from the ship's chock to a bollard: a gently sagging curve that thickens as it comes nearer,
// dark underneath and lit along the top.
void paintMooringLine(QPainter& p, QPointF fromShip, QPointF toBollard, double sag) {
    const QPointF middle = (fromShip + toBollard) / 2 + QPointF(0, sag);
    auto pointAt = [&](double t) {
        return fromShip * ((1 - t) * (1 - t)) + middle * (2 * (1 - t) * t) + toBollard * (t * t);
    };
    constexpr int segments = 40;
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < segments; ++i) {
            const double t0 = double(i) / segments;
            const double t1 = double(i + 1) / segments;
            const double thickness = lerp(1.8, 3.6, t0);
            if (pass == 0) {
                p.setPen(QPen(QColor(0x43392a), thickness, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(pointAt(t0), pointAt(t1));
            } else {
                p.setPen(QPen(QColor(0xa08a62), thickness * 0.3, Qt::SolidLine, Qt::FlatCap));
                const QPointF lift(-0.2, -thickness * 0.25);
                p.drawLine(pointAt(t0) + lift, pointAt(t1) + lift);
            }
        }
    }
    p.setPen(Qt::NoPen);
}

// Gentle vignette, a touch of warmth in the highlights and film grain: the finishing of a photograph.
void finishLikeAPhotograph(QImage& scene) {
    using namespace splash;
    const QImage sharp = scene.copy();
    auto at = [&](int x, int y) {
        return Rgb::from(sharp.pixel(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1)));
    };
    for (int y = 0; y < height; ++y) {
        QRgb* row = rowOf(scene, y);
        for (int x = 0; x < width; ++x) {
            // A lens is never perfectly sharp: blend in a little of the 3 x 3 neighbourhood.
            const Rgb neighbourhood =
                (at(x - 1, y - 1) + at(x + 1, y - 1) + at(x - 1, y + 1) + at(x + 1, y + 1) +
                 (at(x, y - 1) + at(x - 1, y) + at(x + 1, y) + at(x, y + 1)) * 2 + at(x, y) * 4) *
                (1.0 / 16);
            Rgb colour = mix(at(x, y), neighbourhood, 0.45);
            const double dx = (x - width * 0.5) / (width * 0.5);
            const double dy = (y - height * 0.45) / (height * 0.55);
            colour = colour * (1.0 - 0.22 * std::pow(std::min(1.4, std::hypot(dx, dy)) / 1.4, 2.2) * 1.8);
            const double luminance = (colour.r + colour.g + colour.b) / 765.0;
            colour = colour + Rgb{6, 2, -4} * smoothstep(0.5, 1.0, luminance);
            const double grain = (latticeValue(x, y, 71u) + latticeValue(x, y, 72u) - 1.0) * 9.0;
            colour = colour + Rgb{grain, grain, grain};
            row[x] = colour.toQRgb();
        }
    }
}

QImage paintSplash() {
    using namespace splash;
    QImage scene = paintSky();
    paintFarShore(scene);
    const QImage aboveWater = scene.copy(); // what the water mirrors
    const QImage ship = paintShip();
    paintWater(scene, aboveWater, ship);
    {
        QPainter p(&scene);
        p.setRenderHint(QPainter::Antialiasing);
        p.drawImage(0, 0, ship);
        paintFenders(p);
    }
    paintQuay(scene, aboveWater);
    {
        QPainter p(&scene);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const QPointF aftBollard(92, 360);
        const QPointF forwardBollard(300, 358);
        paintGangway(p);
        paintMooringLine(p, QPointF(56, deckEdgeY(56)), aftBollard + QPointF(0, -20), 7);
        paintMooringLine(p, QPointF(430, deckEdgeY(430)), forwardBollard + QPointF(4, -20), 7);
        paintMooringLine(p, QPointF(150, deckEdgeY(150)), forwardBollard + QPointF(-4, -19), 5); // spring
        paintBollard(p, aftBollard, 1.0);
        paintBollard(p, forwardBollard, 1.0);
        // Lines wrapped round the bollard posts.
        for (const QPointF& bollard : {aftBollard, forwardBollard}) {
            p.setPen(QPen(QColor(0x4b3f2e), 2.6));
            p.drawLine(bollard + QPointF(-8, -15), bollard + QPointF(8, -13));
            p.drawLine(bollard + QPointF(-8, -11), bollard + QPointF(8, -9));
            p.setPen(Qt::NoPen);
        }
    }
    finishLikeAPhotograph(scene);
    return scene;
}

// ---------------------------------------------------------------------------------------------------------
// Ship side views, 51 x 25 on white, bow to the right
// ---------------------------------------------------------------------------------------------------------
//
// Each drawing works in the 51 x 25 grid and is painted at scale 1 for the bitmaps and scale 2 for the
// high-DPI copies. Edges sit on whole grid lines so the small bitmaps stay crisp; only slanted bows and
// sterns get antialiased.

namespace shipColours {
const QColor hull(0x4f575f);
const QColor hullLight(0x6d767e);
const QColor bootTop(0x1f2327);
const QColor house(0x8e979f);
const QColor houseLight(0xb3bac0);
const QColor dark(0x2a2f34);
const QColor glass(0x1d2630);
const QColor deck(0x9aa1a7);
} // namespace shipColours

void box(QPainter& p, double x, double y, double w, double h, const QColor& c) {
    p.fillRect(QRectF(x, y, w, h), c);
}

void polygon(QPainter& p, std::initializer_list<QPointF> points, const QColor& c) {
    p.fillPath(polygonPath(points), c);
}

// A hull between a sheer line and the waterline: lighter upper strake, dark boot-topping at the bottom.
void paintSmallHull(QPainter& p, std::initializer_list<QPointF> outline, double top, double waterline) {
    using namespace shipColours;
    const QPainterPath shape = polygonPath(outline);
    p.fillPath(shape, hull);
    p.save();
    p.setClipPath(shape);
    box(p, 0, top, 51, 1, hullLight);
    box(p, 0, waterline - 1, 51, 1, bootTop);
    p.restore();
}

void drawSubmarine(QPainter& p) {
    using namespace shipColours;
    // Long rounded hull riding low; blunt round bow at the right, tapering stern at the left.
    QPainterPath shape;
    shape.moveTo(6, 13);
    shape.lineTo(44, 13);
    shape.cubicTo(48, 13, 49, 15, 49, 16);
    shape.cubicTo(49, 17, 48, 19, 44, 19);
    shape.lineTo(12, 19);
    shape.lineTo(4, 16);
    shape.closeSubpath();
    p.fillPath(shape, QColor(0x30363c));
    box(p, 8, 13, 36, 1, QColor(0x56606a));
    // Rudder and stern planes.
    polygon(p, {{2, 10}, {5, 10}, {8, 16}, {5, 21}, {2, 21}, {4, 16}}, QColor(0x30363c));
    box(p, 2, 15, 6, 1, QColor(0x30363c));
    // Sail (conning tower) with its diving planes, periscope and mast.
    polygon(p, {{21, 13}, {22, 7}, {29, 7}, {31, 10}, {31, 13}}, QColor(0x30363c));
    box(p, 22, 7, 7, 1, QColor(0x56606a));
    box(p, 18, 9, 4, 1, QColor(0x30363c));
    box(p, 29, 9, 5, 1, QColor(0x30363c));
    box(p, 24, 2, 1, 5, dark);
    box(p, 24, 2, 2, 1, dark);
    box(p, 27, 4, 1, 3, dark);
    // A hint of water washing over the deck.
    box(p, 13, 19, 30, 1, QColor(0x9bb4c6));
}

void drawMotorboat(QPainter& p) {
    using namespace shipColours;
    // Short hull with a raked bow that lifts out of the water.
    QPainterPath shape;
    shape.moveTo(8, 13);
    shape.lineTo(38, 13);
    shape.lineTo(46, 11);
    shape.cubicTo(44, 15, 41, 18, 36, 19);
    shape.lineTo(9, 19);
    shape.closeSubpath();
    p.fillPath(shape, hull);
    box(p, 8, 13, 31, 1, hullLight);
    box(p, 9, 16, 30, 1, QColor(0xc8ced3)); // rubbing strake
    // Outboard engine on the transom.
    box(p, 5, 12, 4, 4, dark);
    box(p, 6, 16, 2, 4, dark);
    // Cabin with a raked windscreen.
    polygon(p, {{18, 13}, {19, 8}, {28, 8}, {33, 13}}, house);
    box(p, 19, 8, 9, 1, houseLight);
    polygon(p, {{20, 10}, {27, 10}, {29.5, 12}, {20, 12}}, glass);
    // Radar arch and aerial.
    box(p, 22, 4, 1, 4, dark);
    box(p, 20, 4, 5, 1, dark);
    box(p, 26, 2, 1, 6, QColor(0x5a6168));
    // Wake at the stern.
    box(p, 2, 19, 12, 1, QColor(0x9bb4c6));
}

void drawDestroyer(QPainter& p) {
    using namespace shipColours;
    // Two funnels, two guns: the classic destroyer profile.
    box(p, 35, 10, 5, 3, house); // forward gun house
    box(p, 35, 10, 5, 1, houseLight);
    box(p, 40, 10, 5, 1, dark); // its barrel
    box(p, 8, 11, 5, 3, house); // aft gun house
    box(p, 8, 11, 5, 1, houseLight);
    box(p, 4, 11, 4, 1, dark);
    polygon(p, {{14, 13}, {14, 10}, {34, 10}, {34, 13}}, house);
    box(p, 14, 10, 20, 1, houseLight);
    polygon(p, {{26, 10}, {27, 6}, {33, 6}, {34, 10}}, house); // bridge
    box(p, 28, 7, 5, 1, glass);
    box(p, 30, 1, 1, 5, dark); // mast with yard and radar
    box(p, 28, 3, 5, 1, dark);
    polygon(p, {{21, 10}, {20, 5}, {24, 5}, {25, 10}}, QColor(0x6d767e)); // funnels, raked aft
    box(p, 20, 5, 4, 1, dark);
    polygon(p, {{15, 10}, {14, 6}, {18, 6}, {19, 10}}, QColor(0x6d767e));
    box(p, 14, 6, 4, 1, dark);
    paintSmallHull(p, {{2, 13}, {38, 13}, {49, 11}, {45, 19}, {4, 19}}, 13, 19);
}

void drawFrigate(QPainter& p) {
    using namespace shipColours;
    // One long block superstructure with a hangar aft, one broad funnel, a tall mast, a helicopter deck.
    box(p, 37, 10, 4, 3, house); // gun
    box(p, 37, 10, 4, 1, houseLight);
    box(p, 41, 10, 4, 1, dark);
    polygon(p, {{13, 13}, {13, 7}, {30, 7}, {33, 9}, {34, 13}}, house);
    box(p, 13, 7, 17, 1, houseLight);
    box(p, 27, 9, 5, 1, glass);                                         // bridge windows
    polygon(p, {{18, 7}, {19, 4}, {24, 4}, {24, 7}}, QColor(0x6d767e)); // funnel
    box(p, 19, 4, 5, 1, dark);
    box(p, 27, 0, 1, 7, dark); // tall mast with a broad radar
    box(p, 25, 2, 5, 1, dark);
    box(p, 26, 5, 3, 1, dark);
    box(p, 14, 10, 1, 3, QColor(0x6d767e)); // hangar door frame
    paintSmallHull(p, {{3, 13}, {40, 13}, {48, 11}, {45, 19}, {4, 19}}, 13, 19);
    box(p, 3, 12, 10, 1, QColor(0x6d767e)); // flight deck net
}

void drawAircraftCarrier(QPainter& p) {
    using namespace shipColours;
    // Full-length flight deck overhanging a deep hull, island superstructure to starboard.
    polygon(p, {{31, 10}, {32, 4}, {38, 4}, {39, 10}}, house); // island
    box(p, 32, 4, 6, 1, houseLight);
    box(p, 33, 6, 5, 1, glass);
    box(p, 35, 0, 1, 4, dark); // mast and radar
    box(p, 33, 1, 5, 1, dark);
    box(p, 8, 8, 4, 2, QColor(0x6d767e)); // parked aircraft
    box(p, 7, 9, 6, 1, QColor(0x6d767e));
    box(p, 17, 8, 4, 2, QColor(0x6d767e));
    box(p, 16, 9, 6, 1, QColor(0x6d767e));
    paintSmallHull(p, {{5, 12}, {46, 12}, {49, 12}, {44, 19}, {7, 19}}, 12, 19);
    polygon(p, {{1, 10}, {50, 10}, {50, 12}, {3, 12}}, dark); // flight deck, overhanging both ends
    box(p, 2, 10, 48, 1, QColor(0x5e666e));
    box(p, 6, 11, 3, 1, QColor(0xc8ced3)); // deck markings
    box(p, 14, 11, 3, 1, QColor(0xc8ced3));
    box(p, 22, 11, 3, 1, QColor(0xc8ced3));
}

// Half-pixel details (portholes, rails, deck markings) that would only smear at 51 x 25 but sharpen the
// high-DPI copies.
void drawFineDetail(QPainter& p, int shipNumber) {
    using namespace shipColours;
    const QColor porthole(0x262b30);
    const QColor rail(0x7d858c);
    auto portholes = [&](double from, double to, double y) {
        for (double x = from; x < to; x += 2.5) {
            box(p, x, y, 0.5, 0.5, porthole);
        }
    };
    auto railing = [&](double from, double to, double deckY) {
        box(p, from, deckY - 1, to - from, 0.5, rail);
        for (double x = from; x <= to; x += 1.5) {
            box(p, x, deckY - 1, 0.5, 1, rail);
        }
    };
    switch (shipNumber) {
    case 1: // limber holes along the casing, and the sail's bridge windows
        portholes(10, 42, 17);
        box(p, 27, 8, 1.5, 0.5, glass);
        box(p, 25, 8, 1.5, 0.5, glass);
        break;
    case 2: // windscreen frame and bow rail
        box(p, 24, 10, 0.5, 2, house);
        railing(33, 41, 13);
        break;
    case 3:
        portholes(6, 42, 14.5);
        railing(40, 46, 13);
        box(p, 28, 7, 0.5, 1, house); // window frames
        box(p, 30.5, 7, 0.5, 1, house);
        break;
    case 4:
        portholes(16, 42, 14.5);
        railing(3, 13, 13);
        box(p, 16, 8.5, 8, 0.5, QColor(0x6d767e)); // hangar door seam
        break;
    case 5:
        for (double x = 4; x < 48; x += 2) {
            box(p, x, 10.5, 1, 0.5, QColor(0xdfe3e6)); // flight deck centre line
        }
        for (double x = 10; x < 44; x += 4) {
            box(p, x, 14, 2, 1, QColor(0x2f353b)); // hangar openings in the side
        }
        break;
    default:
        break;
    }
}

QImage drawShipPicture(int shipNumber, int scale) {
    QImage image(51 * scale, 25 * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.scale(scale, scale);
    static const std::function<void(QPainter&)> drawings[] = {drawSubmarine, drawMotorboat, drawDestroyer,
                                                              drawFrigate, drawAircraftCarrier};
    drawings[shipNumber - 1](p);
    if (scale >= 2) {
        drawFineDetail(p, shipNumber);
    }
    return image;
}

// ---------------------------------------------------------------------------------------------------------
// The "sunk" marker: a red-and-yellow burst, 34 x 19 on the window grey
// ---------------------------------------------------------------------------------------------------------
//
// One window only shows the left 25 x 19 pixels, so the fireball is centred at x = 13 and only its rays
// and sparks reach out to the right.

QPainterPath burst(QPointF centre, double innerRadius, double outerRadius, double rightwardStretch,
                   std::uint32_t seed) {
    Dice dice(seed);
    constexpr int spikes = 13;
    QPainterPath path;
    for (int i = 0; i < 2 * spikes; ++i) {
        const double angle = (i + dice.between(-0.25, 0.25)) * pi / spikes;
        const bool tip = (i % 2) == 0;
        double radius = tip ? outerRadius * dice.between(0.75, 1.0) : innerRadius * dice.between(0.85, 1.1);
        radius *= 1.0 + rightwardStretch * std::max(0.0, std::cos(angle));
        // Keep the burst inside the 19 px height.
        const QPointF point(centre.x() + radius * std::cos(angle),
                            centre.y() + 0.92 * radius * std::sin(angle));
        i == 0 ? path.moveTo(point) : path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

QImage drawMarker(int scale) {
    QImage image(34 * scale, 19 * scale, QImage::Format_RGB32);
    image.fill(QColor(0xefefef));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.scale(scale, scale);
    const QPointF centre(13, 9.5);
    p.fillPath(burst(centre, 5.5, 10.5, 1.0, 81u), QColor(0xc4161c));
    p.fillPath(burst(centre, 4.2, 8.0, 0.6, 82u), QColor(0xf2561d));
    p.fillPath(burst(centre, 3.2, 5.8, 0.3, 83u), QColor(0xffb000));
    p.fillPath(burst(centre, 2.2, 3.8, 0.1, 84u), QColor(0xffe83a));
    QPainterPath core;
    core.addEllipse(centre, 1.6, 1.4);
    p.fillPath(core, QColor(0xfffbe0));
    // Flying sparks and debris towards the right.
    const QPointF sparks[] = {{28.5, 4.5}, {31.5, 9.5}, {27.5, 14.5}, {25.5, 2.0}, {30.0, 16.5}};
    for (const QPointF& spark : sparks) {
        QPainterPath dot;
        dot.addEllipse(spark, 1.0, 1.0);
        p.fillPath(dot, QColor(0xf2561d));
    }
    return image;
}

// ---------------------------------------------------------------------------------------------------------
// Window icons
// ---------------------------------------------------------------------------------------------------------

// Reduces a large antialiased drawing to an icon of `size` pixels with hard edges: a pixel is either part of
// the picture or transparent, and its colour is the nearest one of a small palette, as icons used to be.
QImage reduceToPalette(const QImage& large, int size, const std::vector<QRgb>& palette) {
    const QImage smooth = large.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32);
    QImage icon(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(smooth.constScanLine(y));
        QRgb* out = rowOf(icon, y);
        for (int x = 0; x < size; ++x) {
            if (qAlpha(in[x]) < 128) {
                out[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            QRgb best = palette.front();
            int bestDistance = 1 << 30;
            for (QRgb candidate : palette) {
                const int dr = qRed(candidate) - qRed(in[x]);
                const int dg = qGreen(candidate) - qGreen(in[x]);
                const int db = qBlue(candidate) - qBlue(in[x]);
                const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = candidate;
                }
            }
            out[x] = best | 0xff000000u;
        }
    }
    return icon;
}

// Paints `outline` on every opaque pixel that touches a transparent one (or the border): a crisp one-pixel
// outline that a downscaled stroke could never give.
void outlineOpaquePixels(QImage& icon, QRgb outline) {
    const QImage before = icon.copy();
    auto transparentAt = [&](int x, int y) {
        return x < 0 || y < 0 || x >= before.width() || y >= before.height() ||
               qAlpha(before.pixel(x, y)) == 0;
    };
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            if (!transparentAt(x, y) && (transparentAt(x - 1, y) || transparentAt(x + 1, y) ||
                                         transparentAt(x, y - 1) || transparentAt(x, y + 1))) {
                icon.setPixel(x, y, outline);
            }
        }
    }
}

// The player's emblem: a yellow three-bladed trefoil, like a ship's propeller seen from astern. The shape
// is built in units where the blade tips lie about 95 from the centre (boolean operations on paths
// flatten curves relative to the units, so tiny units would give faceted blades).
namespace trefoil {
const QColor outline(0x3a2a06);
const QColor highlight(0xfff28a);
const QColor yellow(0xffd21f);
const QColor shade(0xd99a08);
constexpr double hubRadius = 24;
constexpr double halfWidth = 86;  // half the width of the three blades together
constexpr double centreDrop = 14; // the hub sits this far below the middle of the shape

// One blade pointing up: narrow at the hub, round at the tip.
QPainterPath blade() {
    QPainterPath tip;
    tip.addEllipse(QPointF(0, -56), 37, 37);
    return tip.united(polygonPath({{-15, 0}, {-37, -56}, {37, -56}, {15, 0}}));
}

QPainterPath turned(const QPainterPath& path, int bladeIndex) {
    QTransform turn;
    turn.rotate(bladeIndex * 120.0);
    return turn.map(path);
}

QPainterPath silhouette() {
    QPainterPath all;
    all.addEllipse(QPointF(0, 0), hubRadius + 6, hubRadius + 6);
    for (int i = 0; i < 3; ++i) {
        all = all.united(turned(blade(), i));
    }
    return all.simplified();
}

// Maps the shape's units onto a `size` px icon, leaving `margin` (in units) for the outline. The hub
// centre lands on a whole pixel corner so the small icons' hub ring comes out symmetric.
QTransform placement(int size, double margin) {
    const double scale = size / 2.0 / (halfWidth + margin);
    QTransform transform;
    transform.translate(size / 2.0, std::round(size / 2.0 + centreDrop * scale));
    transform.scale(scale, scale);
    return transform;
}

// Blades lit from the top left, with each blade's trailing half twisted away from the light.
void paintBlades(QPainter& p) {
    QLinearGradient light(QPointF(-80, -90), QPointF(70, 80));
    light.setColorAt(0, highlight);
    light.setColorAt(0.35, yellow);
    light.setColorAt(0.72, yellow);
    light.setColorAt(1, shade);
    p.fillPath(silhouette(), light);
    for (int i = 0; i < 3; ++i) {
        QPainterPath trailingHalf;
        trailingHalf.addRect(QRectF(8, -100, 40, 92));
        p.fillPath(turned(trailingHalf, i).intersected(turned(blade(), i)),
                   QColor(shade.red(), shade.green(), shade.blue(), 110));
    }
}

void paintHub(QPainter& p) {
    QRadialGradient hubLight(QPointF(-7, -8), hubRadius * 1.4);
    hubLight.setColorAt(0, highlight);
    hubLight.setColorAt(1, shade);
    QPainterPath hub;
    hub.addEllipse(QPointF(0, 0), hubRadius - 6, hubRadius - 6);
    p.fillPath(hub, hubLight);
}

// The full antialiased drawing, used for the desktop menu sizes.
QImage paintLarge(int size) {
    constexpr double outlineWidth = 6;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(placement(size, outlineWidth));
    paintBlades(p);
    paintHub(p);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(silhouette());
    p.setPen(QPen(outline, outlineWidth));
    p.drawEllipse(QPointF(0, 0), hubRadius - 6, hubRadius - 6);
    return image;
}

// The small sizes as icons used to be: hard edges, five colours, a one-pixel outline and a ringed hub.
QImage paintSmall(int size) {
    constexpr int detail = 16;
    QImage large(size * detail, size * detail, QImage::Format_ARGB32_Premultiplied);
    large.fill(Qt::transparent);
    {
        QPainter p(&large);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(detail, detail);
        p.setTransform(placement(size, 0), true);
        paintBlades(p);
    }
    QImage icon = reduceToPalette(large, size, {highlight.rgb(), yellow.rgb(), shade.rgb()});
    outlineOpaquePixels(icon, outline.rgb());
    // Hub: a dark ring one pixel wide around a bright centre, at least big enough to read at 16 px.
    const QPointF hubCentre = placement(size, 0).map(QPointF(0, 0));
    const double ringRadius = std::max(hubRadius * placement(size, 0).m11(), 2.3);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double d = std::hypot(x + 0.5 - hubCentre.x(), y + 0.5 - hubCentre.y());
            if (d <= ringRadius) {
                icon.setPixel(x, y, d > ringRadius - 1.0 ? outline.rgb() : highlight.rgb());
            }
        }
    }
    return icon;
}
} // namespace trefoil

QImage drawPlayerIcon(int size) {
    return size >= 48 ? trefoil::paintLarge(size) : trefoil::paintSmall(size);
}

// The computer's emblem: a white pedestrian in mid-stride on black.
//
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
            icon.setPixel(x, y, figure[y][x] == '#' ? 0xffffffffu : 0xff000000u);
        }
    }
    return icon;
}

// Larger sizes: the same pose drawn with round strokes, then reduced to pure black and white.
QImage drawComputerIcon(int size) {
    if (size <= 16) {
        return drawComputerIcon16();
    }
    constexpr int detail = 16;
    const int large = size * detail;
    QImage image(large, large, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(large / 16.0, large / 16.0); // the figure is laid out on a 16-unit grid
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
    }
    const QImage small = image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage icon(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            icon.setPixel(x, y, qGray(small.pixel(x, y)) >= 128 ? 0xffffffffu : 0xff000000u);
        }
    }
    return icon;
}

// ---------------------------------------------------------------------------------------------------------

bool save(const QImage& image, const QDir& folder, const QString& name, const char* format,
          int quality = -1) {
    const QString path = folder.filePath(name);
    if (!image.save(path, format, quality)) {
        std::fprintf(stderr, "make_assets: could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s (%d x %d)\n", qPrintable(path), image.width(), image.height());
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_assets OUTPUT_DIR\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists()) {
        std::fprintf(stderr, "make_assets: no such folder %s\n", argv[1]);
        return 2;
    }

    bool ok = save(paintSplash().convertToFormat(QImage::Format_RGB32), folder, "splash.jpg", "JPG", 90);
    for (int ship = 1; ship <= 5; ++ship) {
        // 24-bit bitmaps: RGB888 makes sure no alpha channel sneaks in.
        ok &= save(drawShipPicture(ship, 1).convertToFormat(QImage::Format_RGB888), folder,
                   QStringLiteral("ship%1.bmp").arg(ship), "BMP");
        ok &= save(drawShipPicture(ship, 2).convertToFormat(QImage::Format_RGB888), folder,
                   QStringLiteral("ship%1@2x.png").arg(ship), "PNG");
    }
    ok &= save(drawMarker(1).convertToFormat(QImage::Format_RGB888), folder, "marker.bmp", "BMP");
    ok &= save(drawMarker(2).convertToFormat(QImage::Format_RGB888), folder, "marker@2x.png", "PNG");
    for (int size : {16, 32, 48, 256}) {
        ok &= save(drawPlayerIcon(size), folder, QStringLiteral("icon-player-%1.png").arg(size), "PNG");
    }
    for (int size : {16, 32}) {
        ok &= save(drawComputerIcon(size), folder, QStringLiteral("icon-computer-%1.png").arg(size), "PNG");
    }
    return ok ? 0 : 1;
}
