// The player's window icon: a yellow three-bladed trefoil, like a ship's propeller seen from astern.

#include "Drawing.h"
#include "IconPixels.h"
#include "Painters.h"

#include <QPen>
#include <QRadialGradient>
#include <QTransform>

namespace {

using drawing::ellipsePath;
using drawing::polygonPath;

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

// The shape is built in units where the blade tips lie about 95 from the centre (boolean operations on paths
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
    return ellipsePath(QPointF(0, -56), 37, 37)
        .united(polygonPath({{-15, 0}, {-37, -56}, {37, -56}, {15, 0}}));
}

QPainterPath turned(const QPainterPath& path, int bladeIndex) {
    QTransform turn;
    turn.rotate(bladeIndex * 120.0);
    return turn.map(path);
}

QPainterPath silhouette() {
    QPainterPath all = ellipsePath(QPointF(0, 0), hubRadius + 6, hubRadius + 6);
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
        p.fillPath(turned(trailingHalf, i).intersected(turned(blade(), i)), drawing::withAlpha(shade, 110));
    }
}

void paintHub(QPainter& p) {
    QRadialGradient hubLight(QPointF(-7, -8), hubRadius * 1.4);
    hubLight.setColorAt(0, highlight);
    hubLight.setColorAt(1, shade);
    p.fillPath(ellipsePath(QPointF(0, 0), hubRadius - 6, hubRadius - 6), hubLight);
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
    QImage icon = icons::drawHardEdged(size, QImage::Format_ARGB32_Premultiplied, Qt::transparent,
                                       {highlight.rgb(), yellow.rgb(), shade.rgb()}, [&](QPainter& p) {
                                           p.setTransform(placement(size, 0), true);
                                           paintBlades(p);
                                       });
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
} // namespace

QImage drawPlayerIcon(int size) {
    return size >= 48 ? trefoil::paintLarge(size) : trefoil::paintSmall(size);
}
