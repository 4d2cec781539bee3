// The warship's hull, seen from the port side and lit from astern, and the whole ship put together and
// weathered.

#include "Drawing.h"
#include "SplashScene.h"

#include <QPen>
#include <QRectF>

namespace splash {
namespace {

using namespace drawing;

// The edge of the weather deck from stern to bow.
QPainterPath deckEdgeLine() {
    QPainterPath deckEdge;
    deckEdge.moveTo(sternX, deckEdgeY(sternX));
    for (double x = sternX + 4; x <= bowX; x += 4) {
        deckEdge.lineTo(x, deckEdgeY(x));
    }
    return deckEdge;
}

QPainterPath hullOutline() {
    QPainterPath hull = deckEdgeLine();
    // Raked, slightly curved stem down to the forefoot at the waterline.
    hull.cubicTo(QPointF(bowX - 3, 258), QPointF(bowX - 14, 286), QPointF(bowX - 26, waterlineY + 4));
    hull.lineTo(sternX + 8, waterlineY + 4);
    hull.lineTo(sternX + 3, waterlineY - 18);
    hull.closeSubpath();
    return hull;
}

void paintHull(QPainter& p) {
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
        p.fillRect(QRectF(x, y, 2, 6), verticalGradient(y, y + 6, QColor(0, 0, 0, 60), QColor(0, 0, 0, 0)));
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
        const bool rusty = dice.between(0, 1) < 0.45;
        const QColor stain = rusty ? QColor(110, 70, 40, 70) : QColor(40, 40, 40, 50);
        p.fillRect(QRectF(x, top, dice.between(0.8, 2.2), length),
                   verticalGradient(top, top + length, stain, withAlpha(stain, 0)));
    }

    // Black boot-topping at the waterline.
    fillVertical(p, QRectF(0, waterlineY - 7, width, 11), QColor(0x2e3236), QColor(0x1c1f22));
    p.fillRect(QRectF(0, waterlineY - 7, width, 0.8), QColor(0x59606a));
    p.restore();

    // Sunlit edge of the weather deck and the guard rail above it.
    const QPainterPath deckEdge = deckEdgeLine();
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
        p.fillPath(ellipsePath(QPointF(x, y), 1.7, 1.7), QColor(0x262b30));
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

} // namespace

QImage paintWarship() {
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

} // namespace splash
