#pragma once

#include <QByteArray>
#include <QStringList>
#include <optional>

// Qt's own options on a command line, read before Qt starts the way Qt will
// read them: in the same passes (the platform's options, the X11 plugin's,
// the GUI's, the widgets'), each taking its options from what the one before
// left, "--name" as "-name". What is left is the game's to read; an option of
// an X11 plugin that will not be loaded is taken too, as Qt's own and without
// effect. Nothing here starts Qt.
class QtArguments {
public:
    QtArguments(int argc, char** argv);

    // The program's name, then what Qt leaves of the arguments.
    [[nodiscard]] const QStringList& Remaining() const { return remaining_; }
    // The last value given to -platform, to -platformpluginpath, to -display.
    [[nodiscard]] const std::optional<QByteArray>& Platform() const { return platform_; }
    [[nodiscard]] const std::optional<QByteArray>& PluginPath() const { return pluginPath_; }
    [[nodiscard]] const std::optional<QByteArray>& Display() const { return display_; }
    // The last window geometry (-qwindowgeometry, -geometry) and style sheet
    // file (-stylesheet, -stylesheet=) given.
    [[nodiscard]] const std::optional<QByteArray>& WindowGeometry() const { return windowGeometry_; }
    [[nodiscard]] const std::optional<QByteArray>& StyleSheet() const { return styleSheet_; }
    // The last value given to -platformtheme.
    [[nodiscard]] const std::optional<QByteArray>& PlatformTheme() const { return platformTheme_; }
    // A Qt option that needs a value and came last without one, as written;
    // empty when there is none.
    [[nodiscard]] const QByteArray& WithoutValue() const { return withoutValue_; }

private:
    QStringList remaining_;
    std::optional<QByteArray> platform_;
    std::optional<QByteArray> pluginPath_;
    std::optional<QByteArray> display_;
    std::optional<QByteArray> windowGeometry_;
    std::optional<QByteArray> styleSheet_;
    std::optional<QByteArray> platformTheme_;
    QByteArray withoutValue_;
};
