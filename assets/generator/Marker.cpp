// The "sunk" marker: a red-and-yellow burst, 34 x 19 on the window grey.
//
// One window only shows the left 25 x 19 pixels, so the fireball is centred at x = 13 and only its rays
// and sparks reach out to the right.

#include "Drawing.h"
#include "Painters.h"

namespace {

using namespace drawing;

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

void drawBurst(QPainter& p) {
    const QPointF centre(13, 9.5);
    p.fillPath(burst(centre, 5.5, 10.5, 1.0, 81u), QColor(0xc4161c));
    p.fillPath(burst(centre, 4.2, 8.0, 0.6, 82u), QColor(0xf2561d));
    p.fillPath(burst(centre, 3.2, 5.8, 0.3, 83u), QColor(0xffb000));
    p.fillPath(burst(centre, 2.2, 3.8, 0.1, 84u), QColor(0xffe83a));
    p.fillPath(ellipsePath(centre, 1.6, 1.4), QColor(0xfffbe0));
    // Flying sparks and debris towards the right.
    const QPointF sparks[] = {{28.5, 4.5}, {31.5, 9.5}, {27.5, 14.5}, {25.5, 2.0}, {30.0, 16.5}};
    for (const QPointF& spark : sparks) {
        p.fillPath(ellipsePath(spark, 1.0, 1.0), QColor(0xf2561d));
    }
}

} // namespace

QImage drawMarker(int scale) {
    return paintOnGrid(QSize(34, 19), scale, QColor(0xefefef), drawBurst);
}
