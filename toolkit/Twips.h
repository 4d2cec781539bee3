#pragma once

#include "model/Board.h"

#include <QRect>
#include <cmath>

// Twips to device-independent pixels (15 twips to the pixel at 96 dpi; Qt
// scales device-independent pixels for the screen). Edges are converted, not
// widths, so that neighbouring controls stay aligned.
namespace twips {

inline constexpr double PerPixel = 15.0;

inline int ToPixels(int value) {
    return static_cast<int>(std::lround(value / PerPixel));
}

inline QRect ToPixels(const TwipsRect& r) {
    const int x0 = ToPixels(r.left);
    const int y0 = ToPixels(r.top);
    return {x0, y0, ToPixels(r.left + r.width) - x0, ToPixels(r.top + r.height) - y0};
}

inline QRect ToPixels(int left, int top, int width, int height) {
    return ToPixels(TwipsRect{left, top, width, height});
}

} // namespace twips
