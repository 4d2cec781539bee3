#pragma once

#include <QString>
#include <functional>

// Lives across the start of Qt's platform: the construction of the
// application object and the checks of the screens that follow. While it
// lives, Qt's messages are held back, so that a failed start says one line;
// they are passed on when the start succeeds; so is what the libraries
// below Qt write to standard error themselves. A fatal message of Qt's (no
// platform plugin could start, or a plugin gives up on its own) ends the
// program at once with the line `explain` makes of it and status 1, instead
// of Qt's abort with a core dump and advice to reinstall: the handler cannot
// return, since Qt aborts when it does, and it exits without running any
// destructor because the application object is half made. So does a thread
// Qt could not start (app/ThreadFailure.h).
class StartGuard {
public:
    using Explain = std::function<QString(const QString& fatal)>;

    explicit StartGuard(Explain explain);
    ~StartGuard();
    StartGuard(const StartGuard&) = delete;
    StartGuard& operator=(const StartGuard&) = delete;

    // The start failed after all, with a line of the game's own: the held
    // messages are dropped.
    void Discard();

private:
    bool discarded_ = false;
};
