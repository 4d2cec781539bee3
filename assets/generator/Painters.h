#pragma once

// Every picture of the game, each painted from nothing: nothing is taken from elsewhere, so any picture can
// be remade or tweaked at any time.

#include <QImage>

// The splash: a grey warship moored at a concrete quay, painted to read like a photograph, 550 x 469.
QImage paintSplash();

// Ship `shipNumber` (1 to 5) seen from the side, bow to the right: 51 x 25 on white, times `scale`.
QImage drawShipPicture(int shipNumber, int scale);

// The "sunk" marker, a red-and-yellow burst: 34 x 19 on the window grey, times `scale`.
QImage drawMarker(int scale);

// The two windows' icons, `size` pixels square.
QImage drawPlayerIcon(int size);
QImage drawComputerIcon(int size);
