#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// The windows open at their designed places in device-independent pixels.
// On a small screen, or at a large scale factor, such a place can put part
// of a window below or beside the screen; these keep it within reach.
namespace screens {

// The frame moved just enough to lie inside the available rectangle; a frame
// larger than it keeps its top-left corner inside.
[[nodiscard]] QRect FitInside(const QRect& frame, const QRect& available);

// Frame margins assumed while the window manager has not framed the window
// yet, in device-independent pixels for the given device pixel ratio: a
// title bar and thin borders of a common decoration.
[[nodiscard]] QMargins EstimatedFrameMargins(double devicePixelRatio);

// For a top-level window already moved and resized to its designed place:
// moves it at once, with the frame margins of a window already framed or an
// estimate, so that it lies on the available area of the screen it will
// appear on; and once more when it is shown and its real frame is known.
// After that the window is the player's to move.
void KeepOnScreen(QWidget& window);

} // namespace screens
