#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPoint>

class QPainter;

// The game's pictures, decoded once on first use and shared by both windows.
namespace pictures {

// The splash, 521 x 409 pixels, read-only over the program's own data:
// there is nothing to decode.
const QImage& Splash();
// Draws the splash at its natural size from the top-left corner given. Each
// band of it, once drawn, goes back to the system: the player's memory does
// not keep it, and the program's file gives it again when it is next drawn.
void DrawSplash(QPainter& painter, QPoint topLeft);
// Ship number 1..5, at 1x and at 2x for scaled screens.
const QPixmap& Ship(int shipNumber);
const QPixmap& Ship2x(int shipNumber);
const QPixmap& SunkMarker();
const QPixmap& SunkMarker2x();
QIcon PlayerIcon();
QIcon ComputerIcon();

} // namespace pictures
