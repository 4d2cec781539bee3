#pragma once

#include <QFont>
#include <QMenuBar>
#include <QPalette>
#include <QWidget>

// One look on every desktop: the game's palette and dialog font, whatever
// the desktop's theme says, drawn by Fusion unless the player names a style.
namespace look {

// Makes Fusion the style Qt starts with, instead of the one the desktop's
// theme prefers; a style named by the player (-style, QT_STYLE_OVERRIDE)
// still wins. Call before the application is made.
void PreferGameStyle();

// The classic 8-point dialog font: a narrow sans-serif at 11 pixels, so that
// captions fit the controls laid out for it at any scale.
QFont DialogFont(bool bold = false);

// The style, the palette, the font and a left-to-right layout for the whole
// application. A desktop's theme can still give classes of controls
// palettes and fonts of its own (menus, buttons, labels), and set the
// application's again later: Hold keeps a window out of its reach.
void Apply();

// The game's colours: Fusion's light palette, every role of it set.
[[nodiscard]] QPalette Palette();

// Sets the game's palette, every role of it, and the dialog font, every
// property of it, on the window itself: its controls take them from the
// window rather than from the application or the desktop's theme. For a
// top-level window or a menu, before its controls are made.
void Hold(QWidget& window);

// Hold for every menu of the bar, now and later: menus open in windows of
// their own, out of the reach of their window's look, and the bar makes
// one more for the items it has no room for when it first needs it.
void HoldMenus(QMenuBar& bar);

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
