#pragma once

#include "rules/GameHost.h"

// The game's host on the real desktop: Qt message boxes, and the end of the
// event loop.
class QtGameHost final : public GameHost {
public:
    void ShowMessage(std::string_view prompt, std::string_view title) override;
    // Leaves the event loop: the handler that asked returns, and no further
    // event is processed.
    void EndProgram() override;
};
