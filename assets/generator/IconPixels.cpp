/*
 * Renders a drawing onto an enlarged canvas, then averages it down and snaps each pixel to full
 * transparency or an opaque palette colour. The averaging settles how much of a pixel is covered,
 * and the snapping then removes the soft edges it leaves.
 */
#include "IconPixels.h"

#include "Drawing.h"

namespace icons {
namespace {

QImage reduceToPalette(const QImage& large, int size, const std::vector<QRgb>& palette) {
    // Unpremultiplied ARGB32 keeps half-covered edge pixels at their true colour; premultiplied
    // values would match too dark an entry.
    const QImage smooth = large.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32);
    QImage icon(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(smooth.constScanLine(y));
        QRgb* out = drawing::rowOf(icon, y);
        for (int x = 0; x < size; ++x) {
            if (qAlpha(in[x]) < 128) {
                out[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            // The palette must not be empty. On equal distances the earlier entry wins.
            QRgb best = palette.front();
            int bestDistance = 1 << 30;
            for (QRgb candidate : palette) {
                const int dr = qRed(candidate) - qRed(in[x]);
                const int dg = qGreen(candidate) - qGreen(in[x]);
                const int db = qBlue(candidate) - qBlue(in[x]);
                // Green differences weigh most: 10 steps of green add 400, of red 300, of blue
                // 200.
                const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = candidate;
                }
            }
            out[x] = best | 0xff000000u;
        }
    }
    return icon;
}

} // namespace

QImage drawHardEdged(int size, QImage::Format format, const QColor& background,
                     const std::vector<QRgb>& palette, const std::function<void(QPainter&)>& draw) {
    constexpr int detail = 16;
    QImage large(size * detail, size * detail, format);
    large.fill(background);
    {
        QPainter p(&large);
        p.setRenderHint(QPainter::Antialiasing);
        // `draw` must combine its own transforms with this scale, not replace it.
        p.scale(detail, detail);
        draw(p);
    }
    return reduceToPalette(large, size, palette);
}

} // namespace icons
