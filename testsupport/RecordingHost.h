#pragma once

#include "rules/GameHost.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The game's host for every test, soak, benchmark and the screenshots: it
// records each message and answers OK at once, and counts the ends of the
// program, which end nothing. Plain C++: the rules' tests use it too.
class RecordingHost final : public GameHost {
public:
    struct Message {
        std::string prompt;
        std::string title;
    };

    void ShowMessage(std::string_view prompt, std::string_view title) override {
        shown.push_back({std::string(prompt), std::string(title)});
        if (onShow) {
            onShow(shown.back());
        }
    }
    void EndProgram() override { ++ends; }

    // Forgets what was recorded, for a fresh game.
    void Clear() {
        shown.clear();
        ends = 0;
    }

    std::vector<Message> shown;
    int ends = 0;
    // Runs while the box would be open, for a look at the windows then.
    std::function<void(const Message&)> onShow;
};
