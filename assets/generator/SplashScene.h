#pragma once

// The parts of the splash and where they sit in the 550 x 469 picture. The button "Inizia una nuova
// partita" covers roughly x 360..481, y 328..369, so that corner holds only plain quay concrete.

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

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
inline double deckEdgeY(double x) {
    if (x < 300) {
        return 262 - 2.0 * (x - sternX) / (300 - sternX);
    }
    const double t = (x - 300) / (bowX - 300);
    return 260 - 19.0 * t * t;
}

// The harbour behind and below the ship (SplashHarbour.cpp).
QImage paintSky();
void paintFarShore(QImage& scene);
// `aboveWater` is the sky and the far shore that the water mirrors, `ship` the warship on transparent.
void paintWater(QImage& scene, const QImage& aboveWater, const QImage& ship);

// The warship alongside, on a transparent picture of the splash's size (SplashHull.cpp).
QImage paintWarship();
// Its deck houses, funnel, boats and gun, and its masts (SplashSuperstructure.cpp).
void paintSuperstructure(QPainter& p);
void paintMasts(QPainter& p);

// The quay in the foreground (SplashQuay.cpp): the concrete, mirroring `sky` in its puddle; the fenders
// between quay and hull; the gangway, the mooring lines and their bollards.
void paintQuay(QImage& scene, const QImage& sky);
void paintFenders(QPainter& p);
void paintQuayside(QPainter& p);

} // namespace splash
