#pragma once

#include <QFont>


// One look on every desktop: the Fusion style with its own palette and the
// game's dialog font, whatever the desktop's theme says.
namespace look {

// The classic 8-point dialog font: a narrow sans-serif at 11 pixels, so that
// captions fit the controls laid out for it at any scale.
QFont DialogFont(bool bold = false);
void Apply();

} // namespace look
