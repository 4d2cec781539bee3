#pragma once

#include <QByteArrayView>
#include <optional>

// The timings a GTK-based desktop publishes for its programs on X11, through
// its settings manager (the XSETTINGS property of the screen's settings
// selection), where GTK reads them.
namespace xsettings {

struct Timings {
    std::optional<int> doubleClickMs; // Net/DoubleClickTime
    std::optional<int> cursorBlinkMs; // Net/CursorBlinkTime, a whole on-and-off cycle
};

// The timings in the property's bytes; whatever is malformed or missing is
// left out.
[[nodiscard]] Timings Parse(QByteArrayView property);

// The timings of the settings manager of the X server Qt is connected to:
// nothing when Qt's platform is not X11 or no settings manager runs.
[[nodiscard]] Timings Read();

} // namespace xsettings
