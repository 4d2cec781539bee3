#pragma once

#include "toolkit/Platform.h"

// The real services: Qt message boxes and the end of the event loop.
class QtMessageBoxes final : public MessageBoxes {
public:
    void Show(const QString& prompt, const QString& title) override;
};

class QtProgramEnd final : public ProgramEnd {
public:
    // Leaves the event loop: the handler that asked returns, and no further
    // event is processed.
    void EndProgram() override;
};
