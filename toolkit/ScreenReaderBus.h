#pragma once

#include <functional>

class QObject;
class QString;
class QWidget;

// What a screen reader is told of a change of what a control says, on Linux
// through the AT-SPI bus. The game sends each change itself, with its text:
// Qt 6.4's bridge sends a reference to the control instead, and a screen
// reader that speaks the text of such a change (Orca) then says nothing; and
// a change of the game's own may carry news the control's description does
// not hold (see ColourBox::Tell).
//
// A screen reader speaks the change only on the control it follows (the
// focus); everywhere else the change just keeps what it knows of the control
// up to date.
namespace screenreader {

// What the control says has changed to `text`. Nothing is sent, nor worked
// out, while no screen reader listens. The same text told again on the
// same control, with nothing told of it in between, ends in one more blank:
// a reader that says only a change of text says it again. On a platform whose
// changes cannot carry their text, Qt's own change is sent: the reader reads
// the control's description.
void DescriptionChanged(QWidget& control, const QString& text);
// Whether a change reaches the reader with its text (the AT-SPI bus, or a
// test's listener).
[[nodiscard]] bool ChangesCarryTheirText();

// Whether a screen reader listens, or a test's listener in its place.
bool Listening();
// A window is about to take the focus: a screen reader that listens is first
// given a moment to take in what the game has just told it, the key that led
// here included. A reader that handles a window's activation before the
// changes sent ahead of it (Orca 48 does) would otherwise put the news of the
// control the focus leaves aside, as no longer from the focus. The player's
// keys and clicks of that moment wait for the new window; timers and the
// reader's own calls go on. Nothing waits while nobody listens.
void CatchUp();
// News for a screen reader on the control with the focus: said as a change
// of the control's description that carries the news as its text, the
// description itself staying as it is. Qt tells a reader where the focus is
// once the control has taken it, and that may be a while later (once the
// window system has given the window back from a menu, or activated it): a
// change from the control before that comes from a control the reader does
// not follow, and is not said. So the news waits until Qt has told it, or a
// second at most; news for another control comes in its place, and a control
// that has lost the focus meanwhile has nobody to tell.
void TellFocus(QWidget& control, const QString& news);
// Watches from now on for the focus Qt tells, and the windows the window
// system activates, for TellFocus.
void WatchFocus();
// A listener that hears every description change, with its text, in place of
// a screen reader, for tests on a platform that has none (offscreen); an
// empty one gives the platform back its own.
void Listen(std::function<void(QObject&, const QString&)> listener);

} // namespace screenreader
