/*
 * Works out from the arguments and the environment which platform Qt will start, and explains in
 * one line why none can. The constructor turns the list of platforms into candidates, in Qt's
 * order, each with its plugin file and the display it reads. Refused judges those candidates
 * without starting anything, and ExplainFailure goes through them again with Qt's fatal message in
 * hand. Both pass over a candidate without a plugin or a display, as FirstName does, so the three
 * must keep the same test.
 */
#include "app/PlatformChoice.h"

#include "app/PlatformPlugins.h"
#include "app/Printable.h"
#include "app/StartFailure.h"

#include <QFile>
#include <QtGlobal>
#include <algorithm>
#include <dlfcn.h>

namespace {

QString Quoted(QByteArrayView bytes) {
    return QLatin1Char('"') + Printable(bytes) + QLatin1Char('"');
}

// Platforms whose windows cannot show the game's: they open and stay empty.
bool ShowsNoWidgets(const QByteArray& name) {
    return name == "vkkhrdisplay";
}

// Why the plugin file does not load, as the dynamic linker says; nothing
// when it loads. Asked only once Qt has given up, to tell a plugin that is
// broken from a display that does not answer.
std::optional<QString> LoadError(const QString& plugin) {
    // RTLD_LAZY leaves functions unresolved until they are called, so what shows up here is
    // chiefly a missing library or a damaged file. RTLD_LOCAL keeps the plugin's symbols from
    // libraries loaded later.
    void* handle = dlopen(QFile::encodeName(plugin).constData(), RTLD_LAZY | RTLD_LOCAL);
    if (handle == nullptr) {
        // dlerror reports the latest failure and may return null, so it is read straight after
        // dlopen and given a fallback text.
        const char* error = dlerror();
        return Printable(QByteArrayView(error != nullptr ? error : "unknown error"));
    }
    return std::nullopt;
}

} // namespace

// The option wins over the variable, and the variable over the default. An option given with an
// empty value still counts and leaves no candidates, while an empty variable falls through to the
// default. origin_ stays empty for the default, which is how the messages know that nobody named a
// platform. The folders are set first because the loop below looks for plugins in them.
PlatformChoice::PlatformChoice(const QtArguments& arguments)
    : folders_(plugins::Folders(arguments.PluginPath())) {
    QByteArray list;
    if (arguments.Platform()) {
        list = *arguments.Platform();
        origin_ = "-platform";
    } else if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        list = qgetenv("QT_QPA_PLATFORM");
        origin_ = "QT_QPA_PLATFORM";
    } else {
        // Qt's default: Wayland first where a Wayland session is named.
        const bool wayland =
            !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
        list = wayland ? "wayland;xcb" : "xcb";
    }
    // An empty -display counts as not given, so DISPLAY is read instead.
    const bool displayOption = arguments.Display() && !arguments.Display()->isEmpty();
    // "XCB:option;;offscreen" gives the candidates "xcb" and "offscreen": names are lowered, what
    // follows a colon is dropped and empty entries are skipped.
    for (const QByteArray& entry : list.split(';')) {
        const qsizetype colon = entry.indexOf(':');
        Candidate candidate{(colon < 0 ? entry : entry.left(colon)).toLower(), {}, {}, {}};
        if (candidate.name.isEmpty()) {
            continue;
        }
        // Platforms other than these two kinds keep an empty displayOrigin and display.
        if (candidate.name == "xcb") {
            candidate.displayOrigin = displayOption ? "-display" : "DISPLAY";
            candidate.display = displayOption ? *arguments.Display() : qgetenv("DISPLAY");
        } else if (candidate.name.startsWith("wayland")) {
            candidate.displayOrigin = "WAYLAND_DISPLAY";
            candidate.display = qgetenv("WAYLAND_DISPLAY");
        }
        // A candidate without a plugin file is kept, so that Refused can still name it.
        candidate.plugin = plugins::Locate(candidate.name, folders_);
        candidates_.append(candidate);
    }
}

// Returns nothing when Qt has a platform to start. Otherwise the status tells a wrong option,
// which is a usage error, from a fault in the environment or the installation.
std::optional<PlatformChoice::Refusal> PlatformChoice::Refused() const {
    if (candidates_.isEmpty()) {
        // The default list has at least one name, so origin_ is set whenever this is reached, for
        // example with QT_QPA_PLATFORM=";".
        return Refusal{failure::Line(QStringLiteral("%1 names no platform: name one, such as xcb or wayland")
                                         .arg(QString::fromLatin1(origin_))),
                       origin_ == "-platform" ? failure::UsageError : failure::CannotStart};
    }
    // Qt passes over a platform without its plugin or its display, and
    // starts the first one it can.
    for (const Candidate& candidate : candidates_) {
        // The first candidate with both settles the matter. A later one that could show the
        // windows does not help, since Qt would not get to it.
        if (candidate.plugin && candidate.HasDisplay()) {
            if (ShowsNoWidgets(candidate.name)) {
                return Refusal{
                    failure::Line(
                        QStringLiteral("Qt's platform %1 shows only Vulkan surfaces, not the game's "
                                       "windows: choose another one with -platform")
                            .arg(Quoted(candidate.name))),
                    failure::CannotStart};
            }
            return std::nullopt;
        }
    }
    // None can: the first one whose display is named lacks its plugin.
    const auto named = std::find_if(candidates_.cbegin(), candidates_.cend(), [](const Candidate& candidate) {
        return candidate.HasDisplay();
    });
    // No candidate has its display, so a missing plugin is not what to report.
    if (named == candidates_.cend()) {
        return Refusal{NoDisplay(), failure::CannotStart};
    }
    // A name without a known Debian package is taken for a wrong name, not for a missing
    // installation. It is a usage error only when it came from -platform; the same name in
    // QT_QPA_PLATFORM gives CannotStart.
    const bool misnamed = plugins::DebianPackage(named->name).isEmpty();
    return Refusal{MissingPlugin(*named),
                   misnamed && origin_ == "-platform" ? failure::UsageError : failure::CannotStart};
}

// A known platform gets the package to install; for any other name the installed platforms are
// listed to choose from.
QString PlatformChoice::MissingPlugin(const Candidate& candidate) const {
    const QString package = plugins::DebianPackage(candidate.name);
    if (!package.isEmpty()) {
        return failure::Line(
            QStringLiteral("Qt's platform plugin %1 is not installed: install the Debian package %2")
                .arg(Quoted(candidate.name), package));
    }
    const QString origin =
        origin_.isEmpty() ? QString() : QStringLiteral(" (named by %1)").arg(QString::fromLatin1(origin_));
    return failure::Line(
        QStringLiteral("Qt has no platform %1%2; the installed ones are: %3")
            .arg(Quoted(candidate.name), origin, plugins::Installed(folders_).join(QStringLiteral(", "))));
}

QString PlatformChoice::NoDisplay() const {
    // With the default list either variable would do, so both are named whatever the candidates
    // are.
    if (origin_.isEmpty()) {
        return failure::Line(QStringLiteral("no display to open: DISPLAY or WAYLAND_DISPLAY is not set"));
    }
    QStringList unset;
    for (const Candidate& candidate : candidates_) {
        const QString origin = QString::fromLatin1(candidate.displayOrigin);
        // Setting a variable would not help a platform without its plugin, so that one is left
        // out. Platforms that share a variable name it once: "wayland;wayland-egl" gives
        // WAYLAND_DISPLAY a single time.
        if (candidate.plugin && !candidate.HasDisplay() && !unset.contains(origin)) {
            unset.append(origin);
        }
    }
    return failure::Line(
        QStringLiteral("no display to open: %1 is not set").arg(unset.join(QStringLiteral(" or "))));
}

QString PlatformChoice::ExplainFailure(const QString& fatal) const {
    // Qt's words when every platform of the list failed to start; any other
    // fatal message is the platform's own reason.
    if (!fatal.startsWith(QLatin1String("This application failed to start because no Qt platform plugin"))) {
        // Only the first line of Qt's message is kept, as the report has to fit on one line.
        return failure::Line(
            QStringLiteral("Qt's platform %1 cannot start: %2")
                .arg(Quoted(FirstName()), Printable(fatal.section(QLatin1Char('\n'), 0, 0))));
    }
    QStringList reasons;
    for (const Candidate& candidate : candidates_) {
        // Qt passed over these without trying them, so they add no reason.
        if (!candidate.plugin || !candidate.HasDisplay()) {
            continue;
        }
        // Loading is tested before the display is blamed: a plugin that does not load has not
        // tried to open one.
        if (const std::optional<QString> error = LoadError(*candidate.plugin)) {
            const QString package = plugins::DebianPackage(candidate.name);
            reasons.append(QStringLiteral("Qt's platform plugin %1 does not load (%2)%3")
                               .arg(Quoted(candidate.name), *error,
                                    package.isEmpty()
                                        ? QString()
                                        : QStringLiteral(": reinstall the Debian package ") + package));
        } else if (candidate.NeedsDisplay()) {
            // A Wayland display's socket lies in the runtime folder unless
            // it is named by its path.
            const bool noSocketFolder = candidate.displayOrigin == "WAYLAND_DISPLAY" &&
                                        !candidate.display.startsWith('/') &&
                                        qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR");
            reasons.append(
                QStringLiteral("cannot open the display %1 named by %2%3")
                    .arg(Quoted(candidate.display), QString::fromLatin1(candidate.displayOrigin),
                         noSocketFolder
                             ? QStringLiteral(" (XDG_RUNTIME_DIR, the folder of its socket, is not set)")
                             : QString()));
        } else {
            reasons.append(QStringLiteral("Qt's platform %1 cannot start").arg(Quoted(candidate.name)));
        }
    }
    // With "wayland;xcb" and neither display answering, both reasons appear, in the order Qt tried
    // them.
    return failure::Line(reasons.join(QStringLiteral("; ")));
}

// The platform Qt is expected to start. When none qualifies it is the first one listed, and an
// empty name when the list is empty.
QByteArray PlatformChoice::FirstName() const {
    const auto started =
        std::find_if(candidates_.cbegin(), candidates_.cend(), [](const Candidate& candidate) {
            return candidate.plugin && candidate.HasDisplay();
        });
    if (started != candidates_.cend()) {
        return started->name;
    }
    return candidates_.isEmpty() ? QByteArray() : candidates_.constFirst().name;
}
