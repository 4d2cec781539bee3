/*
 * Adapts the platform's services to the interface the rules call, turning their UTF-8 text into
 * QString on the way.
 */
#pragma once

#include "rules/GameHost.h"
#include "toolkit/Platform.h"

#include <QString>

// The rules' message boxes and end of the program, on the platform's.
class PlatformHost final : public GameHost {
public:
    explicit PlatformHost(Platform& platform)
        : platform_(platform) {}

    void ShowMessage(std::string_view prompt, std::string_view title) override {
        platform_.messages.Show(Text(prompt), Text(title));
    }
    void EndProgram() override { platform_.programEnd.EndProgram(); }

private:
    static QString Text(std::string_view text) {
        // The length is passed along because a string_view need not end in a null character.
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }

    Platform& platform_;
};
