#include "app/ProcessCheck.h"

#include "app/Printable.h"
#include "app/StartFailure.h"

#include <QByteArray>
#include <QtGlobal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace processcheck {
namespace {

struct Limit {
    int resource;
    const char* what;
    const char* command;     // as ulimit names it
    unsigned long long unit; // bytes of the command's unit
    const char* unitName;
    unsigned long long least; // in the command's units
};

constexpr Limit Limits[] = {
    {RLIMIT_AS, "memory", "ulimit -v", 1024, " KiB", LeastAddressSpaceKiB},
    {RLIMIT_DATA, "memory", "ulimit -d", 1024, " KiB", LeastAddressSpaceKiB},
    {RLIMIT_NOFILE, "open files", "ulimit -n", 1, "", LeastOpenFiles},
};

std::optional<QString> LimitProblem() {
    for (const Limit& limit : Limits) {
        rlimit set{};
        if (getrlimit(limit.resource, &set) != 0 || set.rlim_cur == RLIM_INFINITY) {
            continue;
        }
        const unsigned long long current = set.rlim_cur / limit.unit;
        if (current < limit.least) {
            const QString unit = QLatin1String(limit.unitName);
            return failure::Line(
                QStringLiteral("the limit on %1 (%2 %3%4) is below the %5%4 the game needs: raise it")
                    .arg(QLatin1String(limit.what), QLatin1String(limit.command))
                    .arg(current)
                    .arg(unit)
                    .arg(limit.least));
        }
    }
    return std::nullopt;
}

// Qt makes the runtime folder when it is missing. A login session makes it,
// and an empty variable Qt replaces by a folder of its own in /tmp, with a
// warning: left to Qt.
std::optional<QString> RuntimeFolderProblem() {
    const QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
    if (folder.isEmpty()) {
        return std::nullopt;
    }
    const QString named = QStringLiteral("XDG_RUNTIME_DIR=%1").arg(Printable(folder));
    if (!folder.startsWith('/')) {
        return failure::Line(
            QStringLiteral("%1 is not an absolute path: name the session's runtime folder, or unset it")
                .arg(named));
    }
    struct stat status {};
    if (stat(folder.constData(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        return failure::Line(
            QStringLiteral("%1 names no folder: name the session's runtime folder, or unset it").arg(named));
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> Problem() {
    if (std::optional<QString> problem = LimitProblem()) {
        return problem;
    }
    return RuntimeFolderProblem();
}

} // namespace processcheck
