#pragma once

#include "app/QtArguments.h"

#include <QByteArray>
#include <QByteArrayView>

// What the game takes of the desktop's integration with Qt, and what it
// leaves unstarted. The game draws every pixel with Qt's raster engine, in
// its own colours and fonts (toolkit/GameLook.h); from the desktop it takes
// only the title font its message boxes are sized by, the double-click
// interval, the cursor's blink and the keyboard's scheme. Qt 6.4 starts more
// than that on two common desktops, and the game tells it not to:
//
// - On a GTK-based desktop (GNOME, XFCE, Cinnamon, MATE ...) Qt starts GTK
//   itself for its GTK 3 theme (three times a plain start's instructions and
//   13 MB), which gives the game nothing more than Qt's own GNOME theme does
//   but the two timings, read here where GTK reads them on X11.
// - On Wayland Qt starts EGL and its driver (about 54 MB) only to learn that
//   it may draw the window's title bar. Where the compositor draws title
//   bars itself (xdg-decoration: KWin, sway) the game needs neither; where it
//   leaves them to the window (weston, mutter) Qt 6.4 draws none without EGL,
//   and the game keeps it.
//
// Newer Qt does without both, and there the game leaves Qt's choice alone,
// as it does wherever the player names a theme or a buffer integration.
class DesktopIntegration {
public:
    // Chooses, before the application is made, for the platform Qt will
    // start ("xcb", "wayland").
    DesktopIntegration(const QtArguments& arguments, const QByteArray& platform);

    // Once the application is made: what Qt's lighter theme does not read.
    void TakeDesktopSettings() const;

    // Qt's built-in theme that gives what its GTK 3 theme would for a
    // desktop named so in XDG_CURRENT_DESKTOP ("ubuntu:GNOME"), or nothing
    // where Qt's own choice costs no more than the game uses.
    [[nodiscard]] static QByteArray LighterTheme(QByteArrayView desktops);

    // Whether the running Qt starts more than the game uses, so that the
    // game chooses for it: Qt 6.4 does, 6.8 does not.
    [[nodiscard]] static bool ChoosesForQt();

private:
    bool lighterTheme_ = false;
};
