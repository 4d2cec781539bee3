#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Qt's platform plugins on this machine, found where Qt looks for them and
// without loading any: the plugin path (of a qt.conf beside the program, or
// Qt's own), the program's folder and QT_PLUGIN_PATH, each with
// "platforms/", and the folder -platformpluginpath or
// QT_QPA_PLATFORM_PLUGIN_PATH names.
namespace plugins {

// The folders Qt will look in for platform plugins.
[[nodiscard]] QStringList Folders(const std::optional<QByteArray>& pluginPathOption);

// The file of the plugin for a platform ("xcb", "wayland"), or nothing. A
// plugin of the usual file name is found by its name alone; any other by the
// keys in its metadata, read from the file without loading it.
[[nodiscard]] std::optional<QString> Locate(const QByteArray& platform, const QStringList& folders);

// The platforms the plugins in these folders provide, sorted.
[[nodiscard]] QStringList Installed(const QStringList& folders);

// The Debian package that installs the plugin for a platform of Qt's own;
// empty for a platform Qt does not have.
[[nodiscard]] QString DebianPackage(const QByteArray& platform);

} // namespace plugins
