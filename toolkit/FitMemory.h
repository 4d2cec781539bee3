#pragma once

#include <QFont>
#include <QString>

// The stretch at which a caption fits depends only on the fonts installed,
// yet finding it loads a font engine for every stretch tried. It is found
// once and remembered: in this process, and from one start to the next in a
// small file of the user's cache.
namespace look {

// The file to remember the fits in; empty (as in the tests and tools): only
// for as long as the process runs. Call before the windows are built.
void RememberFitsIn(const QString& file);

// FittedFont, found once: a stretch remembered from an earlier start is
// taken when the face it finds and the caption's width there are still the
// ones measured then, which costs only the font engine the caption is drawn
// with. Otherwise it is measured again and remembered.
[[nodiscard]] QFont RememberedFittedFont(const QFont& font, const QString& caption, int available);

} // namespace look
