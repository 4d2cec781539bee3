#include "app/DesktopIntegration.h"

#include "app/CompositorGlobals.h"
#include "app/XSettings.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QStyleHints>
#include <QVersionNumber>
#include <QtGlobal>
#include <algorithm>
#include <array>

namespace {

// GTK's own values where its desktop publishes none.
constexpr int GtkDoubleClickMs = 400;
constexpr int GtkCursorBlinkMs = 1200;

// The compositor draws title bars itself: the game's window needs no
// client-side decoration, nor EGL to ask whether it could have one.
bool CompositorDecorates() {
    const std::optional<QList<QByteArray>> globals = compositor::Globals();
    return globals && globals->contains("zxdg_decoration_manager_v1");
}

bool LeavesBufferIntegrationToQt(const QByteArray& platform) {
    const QByteArray shell = qgetenv("QT_WAYLAND_SHELL_INTEGRATION");
    return platform != "wayland" || !qEnvironmentVariableIsEmpty("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION") ||
           qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION") ||
           (!shell.isEmpty() && shell != "xdg-shell");
}

} // namespace

QByteArray DesktopIntegration::LighterTheme(QByteArrayView desktops) {
    // The desktops Qt 6.4 gives its GTK 3 theme, before its GNOME one.
    constexpr std::array<QByteArrayView, 6> gtkBased = {"GNOME", "X-CINNAMON", "UNITY",
                                                        "MATE",  "XFCE",       "LXDE"};
    for (const QByteArray& desktop : desktops.toByteArray().toUpper().split(':')) {
        if (std::find(gtkBased.begin(), gtkBased.end(), desktop) != gtkBased.end()) {
            return "gnome";
        }
    }
    return {};
}

bool DesktopIntegration::ChoosesForQt() {
    // Qt 6.4 is the one measured to start the GTK theme and EGL for
    // nothing; 6.8 starts EGL only to draw with it, and its GTK theme is
    // where the title font the boxes are sized by comes from.
    return QLibraryInfo::version() < QVersionNumber(6, 5);
}

DesktopIntegration::DesktopIntegration(const QtArguments& arguments, const QByteArray& platform) {
    if (!ChoosesForQt()) {
        return;
    }
    const QByteArray theme = LighterTheme(qgetenv("XDG_CURRENT_DESKTOP"));
    if (!theme.isEmpty() && !arguments.PlatformTheme() &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME")) {
        // Named alone: told not to follow the desktop, Qt lists no theme of
        // its own before it, the GTK 3 plugin among them.
        QGuiApplication::setDesktopSettingsAware(false);
        qputenv("QT_QPA_PLATFORMTHEME", theme);
        lighterTheme_ = true;
    }
    if (!LeavesBufferIntegrationToQt(platform) && CompositorDecorates()) {
        qputenv("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", "none");
    }
}

void DesktopIntegration::TakeDesktopSettings() const {
    if (!lighterTheme_) {
        return;
    }
    // The player's environment as it was: Qt has read its theme's name.
    qunsetenv("QT_QPA_PLATFORMTHEME");
    const xsettings::Timings timings = xsettings::Read();
    QStyleHints* hints = QGuiApplication::styleHints();
    hints->setMouseDoubleClickInterval(timings.doubleClickMs.value_or(GtkDoubleClickMs));
    hints->setCursorFlashTime(timings.cursorBlinkMs.value_or(GtkCursorBlinkMs));
}
