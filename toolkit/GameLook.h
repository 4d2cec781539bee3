#pragma once

#include <QFont>
#include <QWidget>

// One look on every desktop: the Fusion style with its own palette and the
// game's dialog font, whatever the desktop's theme says.
namespace look {

// The classic 8-point dialog font: a narrow sans-serif at 11 pixels, so that
// captions fit the controls laid out for it at any scale.
QFont DialogFont(bool bold = false);
void Apply();

// Puts the family first in the dialog font's list, as if it were the only
// sans-serif installed: how the game looks where Liberation Sans is missing
// and fontconfig falls back to another. Call before Apply.
void PreferDialogFamily(const QString& family);

// Narrows the control's font just enough that the caption fits its width
// inside the given margins: the dialog font is a little wider than the one
// the controls were laid out for. Keeps the size and weight. The stretch is
// found once and remembered (FitMemory.h).
void FitCaption(QWidget& control, const QString& caption, int margins);

// The font narrowed just enough that the caption is at most the available
// width, or as narrow as it goes.
[[nodiscard]] QFont FittedFont(QFont font, const QString& caption, int available);

// FitCaption for every caption of the window that its own font would clip:
// push buttons and option buttons inside the style's margins (an option's
// indicator and spacing included), frames up to their right edge. A caption
// that fits keeps its font untouched, so nothing changes where the font is
// the one the layout was made for.
void FitCaptions(QWidget& window);

} // namespace look
