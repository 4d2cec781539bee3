// The near side of the picture: the concrete quay, the fenders between it and the hull, the gangway, and
// the mooring lines made fast to their bollards.

#include "Drawing.h"
#include "SplashScene.h"

#include <QPen>
#include <QRadialGradient>
#include <QRectF>
#include <utility>

namespace splash {
namespace {

using namespace drawing;

// A soft round shadow on the ground, darkest at its centre.
QRadialGradient groundShadow(QPointF centre, double radius, int alpha) {
    QRadialGradient shadow(centre, radius);
    shadow.setColorAt(0, QColor(0, 0, 0, alpha));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    return shadow;
}

// The aluminium gangway from the quay up to the ship's deck, with rope-laced handrails.
void paintGangway(QPainter& p) {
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
    p.setBrush(groundShadow(QPointF(240, 353), 22, 70));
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
    p.setBrush(groundShadow(foot + QPointF(16 * scale, 2 * scale), 26 * scale, 90));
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

} // namespace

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
        p.fillRect(QRectF(left + 2, 314, 50, 6),
                   verticalGradient(314, 320, QColor(0, 0, 0, 90), QColor(0, 0, 0, 0)));
    }
}

// The quay top: concrete slabs in perspective, each poured a little differently, stained and weathered, with
// a granite coping along the water's edge. A rain puddle in the left foreground mirrors the sky.
void paintQuay(QImage& scene, const QImage& sky) {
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

void paintQuayside(QPainter& p) {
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

} // namespace splash
