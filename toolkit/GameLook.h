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

// Narrows the control's font just enough that the caption fits its width
// inside the given margins: the dialog font is a little wider than the one
// the controls were laid out for. Keeps the size and weight.
void FitCaption(QWidget& control, const QString& caption, int margins);

} // namespace look
