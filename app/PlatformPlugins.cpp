/*
 * Works out from the file system alone where each platform plugin would come from. Folders builds
 * an ordered list of directories, and Locate and Installed walk the list they are handed. A fixed
 * table of file names gives the quick answer; the metadata keys inside the plugins serve for the
 * rest and for the listing. Nothing is kept between calls, so the disk is read afresh each time,
 * and the order of the list decides which of two plugins is found.
 */
#include "app/PlatformPlugins.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QSettings>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <string_view>

namespace plugins {
namespace {

// The views point at string literals, so a row owns nothing. Pass the size along with data(), as
// the functions below do.
struct Known {
    std::string_view platform;
    std::string_view file;
    std::string_view package; // on Debian 12
};

constexpr std::array KnownPlatforms{
    Known{"xcb", "libqxcb.so", "libqt6gui6"},
    Known{"wayland", "libqwayland-generic.so", "qt6-wayland"},
    Known{"wayland-egl", "libqwayland-egl.so", "qt6-wayland"},
    Known{"offscreen", "libqoffscreen.so", "libqt6gui6"},
    Known{"minimal", "libqminimal.so", "libqt6gui6"},
    Known{"linuxfb", "libqlinuxfb.so", "libqt6gui6"},
    Known{"vkkhrdisplay", "libqvkkhrdisplay.so", "libqt6gui6"},
    Known{"eglfs", "libqeglfs.so", "libqt6opengl6"},
    Known{"minimalegl", "libqminimalegl.so", "libqt6opengl6"},
    Known{"vnc", "libqvnc.so", "qt6-qpa-plugins"},
};

// Compares whole names without regard to case: "XCB" finds the "xcb" row, and "wayland-egl" never
// stops at "wayland". The pointer leads into the constant table, so it stays valid; null means the
// name has no row.
const Known* FindKnown(const QByteArray& platform) {
    const auto found =
        std::find_if(KnownPlatforms.begin(), KnownPlatforms.end(), [&platform](const Known& known) {
            return platform.compare(QByteArrayView(known.platform.data(), known.platform.size()),
                                    Qt::CaseInsensitive) == 0;
        });
    return found == KnownPlatforms.end() ? nullptr : &*found;
}

// Qt's plugin path. A qt.conf (or qt6.conf) beside the program moves it,
// relative to the file's folder; Qt reads that file only once the
// application object exists, so it is read here by hand.
QString PluginPath(const QString& programFolder) {
    // The first file that exists decides, even if it sets neither key; the defaults then give
    // "plugins" beside the program.
    for (const QString& name : {QStringLiteral("qt6.conf"), QStringLiteral("qt.conf")}) {
        const QString conf = programFolder + QLatin1Char('/') + name;
        if (QFileInfo::exists(conf)) {
            QSettings settings(conf, QSettings::IniFormat);
            settings.beginGroup(QStringLiteral("Paths"));
            // absoluteFilePath leaves an absolute value as it is and hangs a relative one under
            // its folder. With the program in /opt/game/bin, Prefix=.. and Plugins=lib/plugins
            // give /opt/game/bin/../lib/plugins, which cleanPath turns into /opt/game/lib/plugins.
            const QDir prefix(
                QDir(programFolder)
                    .absoluteFilePath(
                        settings.value(QStringLiteral("Prefix"), QStringLiteral(".")).toString()));
            return QDir::cleanPath(prefix.absoluteFilePath(
                settings.value(QStringLiteral("Plugins"), QStringLiteral("plugins")).toString()));
        }
    }
    return QLibraryInfo::path(QLibraryInfo::PluginsPath);
}

// A library without Qt metadata yields empty objects down the chain and so no keys, which lets
// callers pass over it without an error. Keys are lowered here because Locate looks them up in
// lower case.
QStringList Keys(const QString& file) {
    QStringList keys;
    const QJsonArray array = QPluginLoader(file)
                                 .metaData()
                                 .value(QStringLiteral("MetaData"))
                                 .toObject()
                                 .value(QStringLiteral("Keys"))
                                 .toArray();
    for (const auto& key : array) {
        keys.append(key.toString().toLower());
    }
    return keys;
}

QStringList PluginFiles(const QString& folder) {
    QStringList files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.so")}, QDir::Files)) {
        files.append(dir.absoluteFilePath(name));
    }
    return files;
}

} // namespace

QStringList Folders(const std::optional<QByteArray>& pluginPathOption) {
    QStringList folders;
    // An option that was given wins over the variable even when its value is empty; then no direct
    // folder is added.
    const QByteArray direct = pluginPathOption.value_or(qgetenv("QT_QPA_PLATFORM_PLUGIN_PATH"));
    if (!direct.isEmpty()) {
        folders.append(QFile::decodeName(direct));
    }
    // The link names the running binary itself, whatever the current folder or the name it was
    // started by.
    const QString programFolder =
        QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).path();
    QStringList libraryPaths{PluginPath(programFolder), programFolder};
    // Empty parts are skipped because each would otherwise become "/platforms" at the root:
    // "/a::/b" adds only /a/platforms and /b/platforms.
    libraryPaths += QFile::decodeName(qgetenv("QT_PLUGIN_PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& path : std::as_const(libraryPaths)) {
        folders.append(path + QStringLiteral("/platforms"));
    }
    return folders;
}

std::optional<QString> Locate(const QByteArray& platform, const QStringList& folders) {
    // The usual file name is tried in all folders before any metadata is read, so it wins in a
    // late folder over a differently named plugin in an early one.
    if (const Known* known = FindKnown(platform)) {
        for (const QString& folder : folders) {
            const QString file =
                folder + QLatin1Char('/') + QLatin1String(known->file.data(), known->file.size());
            if (QFileInfo::exists(file)) {
                return file;
            }
        }
    }
    // Known platforms come here too when their usual file is absent, since another file may carry
    // the key.
    const QString key = QString::fromLocal8Bit(platform).toLower();
    for (const QString& folder : folders) {
        const QStringList files = PluginFiles(folder);
        const auto found = std::find_if(files.cbegin(), files.cend(), [&key](const QString& file) {
            return Keys(file).contains(key);
        });
        if (found != files.cend()) {
            return *found;
        }
    }
    return std::nullopt;
}

QStringList Installed(const QStringList& folders) {
    QStringList platforms;
    for (const QString& folder : folders) {
        for (const QString& file : PluginFiles(folder)) {
            platforms += Keys(file);
        }
    }
    // A plugin can list several keys, and two folders can hold the same plugin, so a name may have
    // been gathered more than once.
    platforms.sort();
    platforms.removeDuplicates();
    return platforms;
}

// Goes by the table alone, so the answer does not depend on what is installed.
QString DebianPackage(const QByteArray& platform) {
    const Known* known = FindKnown(platform);
    return known == nullptr ? QString() : QString::fromLatin1(known->package.data(), known->package.size());
}

} // namespace plugins
