// The warship's upper works: deck houses, funnel, rescue boat, bridge, forward gun, and the masts above.

#include "Drawing.h"
#include "SplashScene.h"

#include <QPen>
#include <QRadialGradient>
#include <QRectF>

namespace splash {
namespace {

using namespace drawing;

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

} // namespace

void paintSuperstructure(QPainter& p) {
    p.setPen(Qt::NoPen);

    // Hangar, with a radar dome on a short pedestal on its roof.
    const QPainterPath hangar = polygonPath({{104, 264}, {108, 219}, {182, 219}, {182, 264}});
    paintDeckhouse(p, hangar);
    paintDoor(p, 160, 258);
    p.fillRect(QRectF(138, 207, 6, 12), QColor(0x8c949b));
    QRadialGradient domeLight(QPointF(136, 198), 12);
    domeLight.setColorAt(0, QColor(0xf1f2f0));
    domeLight.setColorAt(1, QColor(0xa9b0b6));
    p.fillPath(ellipsePath(QPointF(141, 201), 8, 8), domeLight);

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
    const QColor soot(20, 20, 20, 110);
    fillVertical(p, polygonPath({{207, 183}, {209, 196}, {252, 196}, {249, 183}}), 183, 196, soot,
                 withAlpha(soot, 0));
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
    p.fillPath(ellipsePath(QPointF(337, 112), 4.5, 4.5), QColor(0xdcdfe0));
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

} // namespace splash
