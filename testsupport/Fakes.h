#pragma once

#include "toolkit/Platform.h"

#include <QString>
#include <functional>
#include <vector>

// A message box that records what it was asked to show and returns at once.
class RecordingMessageBoxes final : public MessageBoxes {
public:
    struct Message {
        QString prompt;
        QString title;
    };
    void Show(const QString& prompt, const QString& title) override {
        shown.push_back({prompt, title});
        if (onShow) {
            onShow(shown.back());
        }
    }
    std::vector<Message> shown;
    std::function<void(const Message&)> onShow;
};

class RecordingProgramEnd final : public ProgramEnd {
public:
    void EndProgram() override { ++ends; }
    int ends = 0;
};
