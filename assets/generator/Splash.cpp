// The splash, put together back to front: sky and far shore, the water mirroring them and the ship, the
// ship with its fenders, the quay and what stands on it, and last the look of a photograph.

#include "Drawing.h"
#include "Painters.h"
#include "SplashScene.h"

namespace {

using namespace drawing;

// Gentle vignette, a touch of warmth in the highlights and film grain: the finishing of a photograph.
void finishLikeAPhotograph(QImage& scene) {
    using namespace splash;
    const QImage sharp = scene.copy();
    auto at = [&](int x, int y) {
        return Rgb::from(sharp.pixel(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1)));
    };
    for (int y = 0; y < height; ++y) {
        QRgb* row = rowOf(scene, y);
        for (int x = 0; x < width; ++x) {
            // A lens is never perfectly sharp: blend in a little of the 3 x 3 neighbourhood.
            const Rgb neighbourhood =
                (at(x - 1, y - 1) + at(x + 1, y - 1) + at(x - 1, y + 1) + at(x + 1, y + 1) +
                 (at(x, y - 1) + at(x - 1, y) + at(x + 1, y) + at(x, y + 1)) * 2 + at(x, y) * 4) *
                (1.0 / 16);
            Rgb colour = mix(at(x, y), neighbourhood, 0.45);
            const double dx = (x - width * 0.5) / (width * 0.5);
            const double dy = (y - height * 0.45) / (height * 0.55);
            colour = colour * (1.0 - 0.22 * std::pow(std::min(1.4, std::hypot(dx, dy)) / 1.4, 2.2) * 1.8);
            const double luminance = (colour.r + colour.g + colour.b) / 765.0;
            colour = colour + Rgb{6, 2, -4} * smoothstep(0.5, 1.0, luminance);
            const double grain = (latticeValue(x, y, 71u) + latticeValue(x, y, 72u) - 1.0) * 9.0;
            colour = colour + Rgb{grain, grain, grain};
            row[x] = colour.toQRgb();
        }
    }
}

} // namespace

QImage paintSplash() {
    using namespace splash;
    QImage scene = paintSky();
    paintFarShore(scene);
    const QImage aboveWater = scene.copy(); // what the water mirrors
    const QImage ship = paintWarship();
    paintWater(scene, aboveWater, ship);
    {
        QPainter p(&scene);
        p.setRenderHint(QPainter::Antialiasing);
        p.drawImage(0, 0, ship);
        paintFenders(p);
    }
    paintQuay(scene, aboveWater);
    {
        QPainter p(&scene);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        paintQuayside(p);
    }
    finishLikeAPhotograph(scene);
    return scene;
}
