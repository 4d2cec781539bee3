// The five ship side views, 51 x 25 on white, bow to the right.
//
// Each drawing works in the 51 x 25 grid and is painted at scale 1 for the bitmaps and scale 2 for the
// high-DPI copies. Edges sit on whole grid lines so the small bitmaps stay crisp; only slanted bows and
// sterns get antialiased. Half-pixel details (portholes, rails, deck markings) would only smear at
// 51 x 25, so they are added to the high-DPI copies alone.

#include "Drawing.h"
#include "Painters.h"

#include <array>

namespace {

using drawing::polygonPath;

namespace shipColours {
const QColor hull(0x4f575f);
const QColor steel(0x6d767e); // the hull's sunlit upper strake, funnels and fittings
const QColor bootTop(0x1f2327);
const QColor house(0x8e979f);
const QColor houseLight(0xb3bac0);
const QColor dark(0x2a2f34);
const QColor glass(0x1d2630);
const QColor whitePaint(0xc8ced3);
const QColor wash(0x9bb4c6); // white water at the bow or in the wake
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
    box(p, 0, top, 51, 1, steel);
    box(p, 0, waterline - 1, 51, 1, bootTop);
    p.restore();
}

// A gun house three pixels high with its lit roof, and the barrel reaching out from its side at roof height.
void paintGun(QPainter& p, double x, double y, double width, double barrelX, double barrelLength) {
    using namespace shipColours;
    box(p, x, y, width, 3, house);
    box(p, x, y, width, 1, houseLight);
    box(p, barrelX, y, barrelLength, 1, dark);
}

void portholes(QPainter& p, double from, double to, double y) {
    for (double x = from; x < to; x += 2.5) {
        box(p, x, y, 0.5, 0.5, QColor(0x262b30));
    }
}

void railing(QPainter& p, double from, double to, double deckY) {
    const QColor rail(0x7d858c);
    box(p, from, deckY - 1, to - from, 0.5, rail);
    for (double x = from; x <= to; x += 1.5) {
        box(p, x, deckY - 1, 0.5, 1, rail);
    }
}

void drawSubmarine(QPainter& p) {
    using namespace shipColours;
    const QColor casing(0x30363c);
    const QColor casingLight(0x56606a);
    // Long rounded hull riding low; blunt round bow at the right, tapering stern at the left.
    QPainterPath shape;
    shape.moveTo(6, 13);
    shape.lineTo(44, 13);
    shape.cubicTo(48, 13, 49, 15, 49, 16);
    shape.cubicTo(49, 17, 48, 19, 44, 19);
    shape.lineTo(12, 19);
    shape.lineTo(4, 16);
    shape.closeSubpath();
    p.fillPath(shape, casing);
    box(p, 8, 13, 36, 1, casingLight);
    // Rudder and stern planes.
    polygon(p, {{2, 10}, {5, 10}, {8, 16}, {5, 21}, {2, 21}, {4, 16}}, casing);
    box(p, 2, 15, 6, 1, casing);
    // Sail (conning tower) with its diving planes, periscope and mast.
    polygon(p, {{21, 13}, {22, 7}, {29, 7}, {31, 10}, {31, 13}}, casing);
    box(p, 22, 7, 7, 1, casingLight);
    box(p, 18, 9, 4, 1, casing);
    box(p, 29, 9, 5, 1, casing);
    box(p, 24, 2, 1, 5, dark);
    box(p, 24, 2, 2, 1, dark);
    box(p, 27, 4, 1, 3, dark);
    // A hint of water washing over the deck.
    box(p, 13, 19, 30, 1, wash);
}

// Limber holes along the casing, and the sail's bridge windows.
void detailSubmarine(QPainter& p) {
    using namespace shipColours;
    portholes(p, 10, 42, 17);
    box(p, 27, 8, 1.5, 0.5, glass);
    box(p, 25, 8, 1.5, 0.5, glass);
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
    box(p, 8, 13, 31, 1, steel);
    box(p, 9, 16, 30, 1, whitePaint); // rubbing strake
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
    box(p, 2, 19, 12, 1, wash);
}

// Windscreen frame and bow rail.
void detailMotorboat(QPainter& p) {
    box(p, 24, 10, 0.5, 2, shipColours::house);
    railing(p, 33, 41, 13);
}

void drawDestroyer(QPainter& p) {
    using namespace shipColours;
    // Two funnels, two guns: the classic destroyer profile.
    paintGun(p, 35, 10, 5, 40, 5); // forward
    paintGun(p, 8, 11, 5, 4, 4);   // aft
    polygon(p, {{14, 13}, {14, 10}, {34, 10}, {34, 13}}, house);
    box(p, 14, 10, 20, 1, houseLight);
    polygon(p, {{26, 10}, {27, 6}, {33, 6}, {34, 10}}, house); // bridge
    box(p, 28, 7, 5, 1, glass);
    box(p, 30, 1, 1, 5, dark); // mast with yard and radar
    box(p, 28, 3, 5, 1, dark);
    polygon(p, {{21, 10}, {20, 5}, {24, 5}, {25, 10}}, steel); // funnels, raked aft
    box(p, 20, 5, 4, 1, dark);
    polygon(p, {{15, 10}, {14, 6}, {18, 6}, {19, 10}}, steel);
    box(p, 14, 6, 4, 1, dark);
    paintSmallHull(p, {{2, 13}, {38, 13}, {49, 11}, {45, 19}, {4, 19}}, 13, 19);
}

void detailDestroyer(QPainter& p) {
    portholes(p, 6, 42, 14.5);
    railing(p, 40, 46, 13);
    box(p, 28, 7, 0.5, 1, shipColours::house); // window frames
    box(p, 30.5, 7, 0.5, 1, shipColours::house);
}

void drawFrigate(QPainter& p) {
    using namespace shipColours;
    // One long block superstructure with a hangar aft, one broad funnel, a tall mast, a helicopter deck.
    paintGun(p, 37, 10, 4, 41, 4);
    polygon(p, {{13, 13}, {13, 7}, {30, 7}, {33, 9}, {34, 13}}, house);
    box(p, 13, 7, 17, 1, houseLight);
    box(p, 27, 9, 5, 1, glass);                              // bridge windows
    polygon(p, {{18, 7}, {19, 4}, {24, 4}, {24, 7}}, steel); // funnel
    box(p, 19, 4, 5, 1, dark);
    box(p, 27, 0, 1, 7, dark); // tall mast with a broad radar
    box(p, 25, 2, 5, 1, dark);
    box(p, 26, 5, 3, 1, dark);
    box(p, 14, 10, 1, 3, steel); // hangar door frame
    paintSmallHull(p, {{3, 13}, {40, 13}, {48, 11}, {45, 19}, {4, 19}}, 13, 19);
    box(p, 3, 12, 10, 1, steel); // flight deck net
}

void detailFrigate(QPainter& p) {
    portholes(p, 16, 42, 14.5);
    railing(p, 3, 13, 13);
    box(p, 16, 8.5, 8, 0.5, shipColours::steel); // hangar door seam
}

void drawAircraftCarrier(QPainter& p) {
    using namespace shipColours;
    // Full-length flight deck overhanging a deep hull, island superstructure to starboard.
    polygon(p, {{31, 10}, {32, 4}, {38, 4}, {39, 10}}, house); // island
    box(p, 32, 4, 6, 1, houseLight);
    box(p, 33, 6, 5, 1, glass);
    box(p, 35, 0, 1, 4, dark); // mast and radar
    box(p, 33, 1, 5, 1, dark);
    box(p, 8, 8, 4, 2, steel); // parked aircraft
    box(p, 7, 9, 6, 1, steel);
    box(p, 17, 8, 4, 2, steel);
    box(p, 16, 9, 6, 1, steel);
    paintSmallHull(p, {{5, 12}, {46, 12}, {49, 12}, {44, 19}, {7, 19}}, 12, 19);
    polygon(p, {{1, 10}, {50, 10}, {50, 12}, {3, 12}}, dark); // flight deck, overhanging both ends
    box(p, 2, 10, 48, 1, QColor(0x5e666e));
    box(p, 6, 11, 3, 1, whitePaint); // deck markings
    box(p, 14, 11, 3, 1, whitePaint);
    box(p, 22, 11, 3, 1, whitePaint);
}

void detailAircraftCarrier(QPainter& p) {
    for (double x = 4; x < 48; x += 2) {
        box(p, x, 10.5, 1, 0.5, QColor(0xdfe3e6)); // flight deck centre line
    }
    for (double x = 10; x < 44; x += 4) {
        box(p, x, 14, 2, 1, QColor(0x2f353b)); // hangar openings in the side
    }
}

struct ShipDrawing {
    void (*draw)(QPainter&);
    void (*fineDetail)(QPainter&);
};

constexpr std::array<ShipDrawing, 5> shipDrawings = {{
    {drawSubmarine, detailSubmarine},
    {drawMotorboat, detailMotorboat},
    {drawDestroyer, detailDestroyer},
    {drawFrigate, detailFrigate},
    {drawAircraftCarrier, detailAircraftCarrier},
}};

} // namespace

QImage drawShipPicture(int shipNumber, int scale) {
    const ShipDrawing& ship = shipDrawings.at(static_cast<std::size_t>(shipNumber - 1));
    return drawing::paintOnGrid(QSize(51, 25), scale, Qt::white, [&](QPainter& p) {
        ship.draw(p);
        if (scale >= 2) {
            ship.fineDetail(p);
        }
    });
}
