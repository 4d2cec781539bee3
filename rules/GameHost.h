#pragma once

#include <string_view>

// What the rules ask of the world around the windows: a modal message box
// with a prompt, a title and one OK button, after which the caller goes on;
// and the end of the program, at once and with no question. Texts are UTF-8.
class GameHost {
public:
    virtual void ShowMessage(std::string_view prompt, std::string_view title) = 0;
    // The caller returns at once after asking: nothing runs on after the end.
    virtual void EndProgram() = 0;

protected:
    ~GameHost() = default;
};
