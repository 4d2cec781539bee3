#pragma once

#include <string>

// One start of a program under the display in $DISPLAY, with the first-paint
// probe switched on (app/FirstPaintProbe.h): the time from just before the
// process is spawned until its window's first paint has been flushed, and
// the peak resident memory of the whole run.
struct Launch {
    double startUpMs = 0.0;
    double peakMiB = 0.0;
};

// Throws std::runtime_error when the program cannot be started, fails, or
// never reports its first paint.
Launch LaunchUntilFirstPaint(const std::string& program);
