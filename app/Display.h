#pragma once

#include <QByteArray>
#include <QString>

// Whether the game has a display to open, judged from its arguments and the
// environment alone: a trial connection to the display would cost the
// start-up about as much as a small window does. Platforms that need no
// display (offscreen, minimal, vnc and the like) always count as one.
class DisplayCheck {
public:
    DisplayCheck(int argc, char** argv);

    // No variable names a display for the platform Qt is about to load.
    [[nodiscard]] bool Missing() const { return missing_; }
    // One line saying which variable is not set.
    [[nodiscard]] QString MissingMessage() const;
    // One line for a display that is named but does not answer; empty for
    // a platform that needs none.
    [[nodiscard]] QString UnansweredMessage() const;

private:
    bool missing_ = false;
    // DISPLAY, WAYLAND_DISPLAY, or both joined by "or": what the platform reads.
    QByteArray variables_;
};

// While it lives, Qt's own failure to open the display ends the program with
// `message` on one line and status 1, instead of an abort with advice to
// reinstall. The platform's warnings on the way there are held back and
// passed on only if the start succeeds. With an empty message it does
// nothing: Qt's own report stands. Lives across the construction of the
// application object, nothing more.
class DisplayFailureGuard {
public:
    explicit DisplayFailureGuard(const QString& message);
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;
};
