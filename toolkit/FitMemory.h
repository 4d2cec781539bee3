#pragma once

#include <QFont>
#include <QString>
#include <span>
#include <vector>

// The stretch at which a caption fits depends only on the fonts installed,
// yet finding it loads a font engine for every stretch tried. The game reads
// and writes no files, so it is found where the game is built: the build
// starts the windows once and writes down every fit they measured
// (evoduru-measure-fits), and a start takes a fit from there when it still
// holds with the fonts it finds. Within a process each fit is found once.
namespace look {

// A caption as it was fitted: everything the fit depends on besides the
// fonts (key), the stretch, the face found at that stretch and the caption's
// width in it.
struct MeasuredFit {
    QString key;
    int stretch = 100;
    QString face;
    int width = 0;
};

// The fits measured beforehand, to take where they still hold; replaces
// whatever this process knew. Call before the windows are built.
void KnowFits(std::span<const MeasuredFit> fits);
// Every fit this process knows, those it measured itself included.
[[nodiscard]] std::vector<MeasuredFit> KnownFits();

// FittedFont, found once: a fit known beforehand is taken when the face it
// finds and the caption's width there are still the ones measured then,
// which costs only the font engine the caption is drawn with. Otherwise it
// is measured here, and known from then on.
[[nodiscard]] QFont RememberedFittedFont(const QFont& font, const QString& caption, int available);

} // namespace look
