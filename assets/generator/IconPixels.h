#pragma once

// Small icons as icons used to be: hard edges, a few colours, every pixel placed on purpose.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <functional>
#include <vector>

namespace icons {

// Paints `draw` sixteen times finer than the icon, on `background` in `format` (`draw` works in icon
// pixels), and reduces the result to `size` pixels with hard edges: a pixel is either part of the picture
// or transparent, and its colour is the nearest one of `palette`.
QImage drawHardEdged(int size, QImage::Format format, const QColor& background,
                     const std::vector<QRgb>& palette, const std::function<void(QPainter&)>& draw);

} // namespace icons
