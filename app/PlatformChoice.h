#pragma once

#include "app/QtArguments.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// Whether Qt can start a window system for the game, judged before Qt starts
// from the arguments, the environment and the plugin files alone: Qt itself
// ends a failed start with an abort and advice to reinstall, and a trial
// connection to the display would cost the start-up about as much as a
// small window does. What only the start can tell (a display that does not
// answer, a plugin that does not load or gives up) is explained from Qt's
// last message instead.
class PlatformChoice {
public:
    explicit PlatformChoice(const QtArguments& arguments);

    struct Refusal {
        QString line;
        int status;
    };
    // The one line and exit status when no platform Qt would try can start:
    // none is named that exists (status 2 when misnamed on the command
    // line), its plugin is missing, or no variable names its display.
    [[nodiscard]] std::optional<Refusal> Refused() const;

    // One line for Qt's fatal message while it starts the platforms: the
    // displays that did not answer, the plugin that did not load, or the
    // platform's own reason.
    [[nodiscard]] QString ExplainFailure(const QString& fatal) const;

    // The platform Qt will start, as it matches it ("xcb"), for messages
    // about it.
    [[nodiscard]] QByteArray FirstName() const;

private:
    // One platform of the list Qt tries in order ("wayland;xcb").
    struct Candidate {
        QByteArray name;          // as Qt matches it: lower case, no ":options"
        QByteArray displayOrigin; // DISPLAY, -display, WAYLAND_DISPLAY; empty: it needs no display
        QByteArray display;       // the display named there
        std::optional<QString> plugin;
        [[nodiscard]] bool NeedsDisplay() const { return !displayOrigin.isEmpty(); }
        [[nodiscard]] bool HasDisplay() const { return !NeedsDisplay() || !display.isEmpty(); }
    };

    [[nodiscard]] QString MissingPlugin(const Candidate& candidate) const;
    [[nodiscard]] QString NoDisplay() const;

    QList<Candidate> candidates_;
    QByteArray origin_; // -platform, QT_QPA_PLATFORM, or empty for Qt's default
    QStringList folders_;
};
