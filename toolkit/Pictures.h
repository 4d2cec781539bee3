#pragma once

#include <QIcon>
#include <QPixmap>

// The game's pictures, decoded once on first use and shared by both windows.
namespace pictures {

const QPixmap& Splash();
// Starts decoding the splash on a worker thread, to overlap the rest of the
// start-up (the decode takes a few milliseconds); Splash() waits for it.
// Needs the application object; without this call Splash() decodes itself.
void StartDecodingSplash();
// Ship number 1..5, at 1x and at 2x for scaled screens.
const QPixmap& Ship(int shipNumber);
const QPixmap& Ship2x(int shipNumber);
const QPixmap& SunkMarker();
const QPixmap& SunkMarker2x();
QIcon PlayerIcon();
QIcon ComputerIcon();

} // namespace pictures
