// The start under a GNOME session on a real X server: Qt's GNOME theme
// instead of GTK, and the timings the desktop's settings manager publishes
// taken all the same, GTK's own where none runs. The settings manager is
// this program's own window, owning the screen's settings selection.
#include "XSettingsProperty.h"
#include "app/DesktopIntegration.h"
#include "app/QtArguments.h"
#include "app/XSettings.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

namespace {

xcb_connection_t* QtsConnection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr),
        &std::free);
    return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Publishes the settings as a settings manager does: a window of its own,
// holding them in its property and owning the screen's selection.
void PublishSettings(xcb_connection_t* connection, const QByteArray& settings) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_window_t manager = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, manager, root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t property = Atom(connection, "_XSETTINGS_SETTINGS");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, manager, property, property, 8,
                        static_cast<std::uint32_t>(settings.size()), settings.constData());
    xcb_set_selection_owner(connection, manager, Atom(connection, "_XSETTINGS_S0"), XCB_CURRENT_TIME);
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr)); // a round trip
}

TEST(UnderGnome, StartsNoGtkAndTakesTheSettingsManagersTimings) {
    if (!DesktopIntegration::ChoosesForQt()) {
        GTEST_SKIP() << "Qt " << qVersion() << " chooses its desktop theme itself";
    }
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    char name[] = "desktop_settings_tests";
    char* argv[] = {name, nullptr};
    int argc = 1;
    const DesktopIntegration desktop(QtArguments(argc, argv), "xcb");
    const QGuiApplication application(argc, argv);
    xcb_connection_t* connection = QtsConnection();
    ASSERT_NE(connection, nullptr) << "needs Qt's X11 platform";

    EXPECT_EQ(dlopen("libgtk-3.so.0", RTLD_LAZY | RTLD_NOLOAD), nullptr) << "GTK was started";

    // No settings manager yet: GTK's own timings, as its theme would give.
    desktop.TakeDesktopSettings();
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME")) << "the player's environment changed";
    EXPECT_EQ(QGuiApplication::styleHints()->mouseDoubleClickInterval(), 400);
    EXPECT_EQ(QGuiApplication::styleHints()->cursorFlashTime(), 1200);

    Property settings(false, 3);
    settings.Text("Net/ThemeName", "Adwaita-dark")
        .Integer("Net/DoubleClickTime", 250)
        .Integer("Net/CursorBlinkTime", 900);
    PublishSettings(connection, settings.Bytes());
    desktop.TakeDesktopSettings();
    EXPECT_EQ(QGuiApplication::styleHints()->mouseDoubleClickInterval(), 250);
    EXPECT_EQ(QGuiApplication::styleHints()->cursorFlashTime(), 900);
}

} // namespace
