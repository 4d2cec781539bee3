#pragma once

#include <functional>

class QObject;

// What a screen reader is told of a change of what a control says, on Linux
// through the AT-SPI bus. Qt 6.4's bridge sends a description change with a
// reference to the control where the new text belongs, and a screen reader
// that speaks the text of such a change (Orca) then says nothing and forgets
// the text it had; so the game sends the change itself, with the text,
// wherever the running Qt's bridge is not found to send it (newer Qt does).
//
// A screen reader speaks the change only on the control it follows (the
// focus); everywhere else the change just keeps what it knows of the control
// up to date.
namespace screenreader {

// The control's description, as its accessible interface gives it now, has
// changed. Nothing is sent, nor worked out, while no screen reader listens.
void DescriptionChanged(QObject& control);
// Whether Qt's own bridge has been found to send the text with a description
// change, so that the change is Qt's own (see DescriptionChanged).
[[nodiscard]] bool BridgeSendsDescriptionText();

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
// The screen reader has read the description of the control with the focus.
// A reader that does so as it presents the focus (Orca, unless told to leave
// descriptions out) is then known to read what a control says when it gets
// to the focus, however late that is.
void DescriptionReadWithFocus();
[[nodiscard]] bool ReadsDescriptionWithFocus();
// A listener that hears every description change in place of a screen
// reader, for tests on a platform that has none (offscreen); an empty one
// gives the platform back its own. Either way the listener starts with
// nothing known of how it reads.
void Listen(std::function<void(QObject&)> listener);

} // namespace screenreader
