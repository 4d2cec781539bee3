#pragma once

#include "model/Random.h"

#include <QString>

// The platform services the windows use, behind narrow interfaces so that
// tests can read every prompt and title, script the random draws and record
// the end of the program without anything blocking.

// A modal message box with a prompt, a title, one OK button and no icon; the
// caller goes on once it has been closed.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void Show(const QString& prompt, const QString& title) = 0;
};

// Ends the program at once, with no question.
class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    virtual void EndProgram() = 0;
};

struct Platform {
    MessageBoxes& messages;
    ProgramEnd& programEnd;
    RandomSource& random;
};
