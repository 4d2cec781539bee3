#include "app/Start.h"

#include "app/CommandLine.h"
#include "app/DesktopIntegration.h"
#include "app/PaintCheck.h"
#include "app/PlatformChoice.h"
#include "app/ProcessCheck.h"
#include "app/QtArguments.h"
#include "app/ScreenCheck.h"
#include "app/StartFailure.h"
#include "app/StartGuard.h"
#include "app/ThreadFailure.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A standard descriptor the game was started without would be the number
// of the next file Qt opens (its X connection, an eventfd), and Qt's
// messages or a read of the input would go there: each one closed reads
// and writes nothing instead. After the command line, whose help and
// version report a closed output. In order, so that each file opened takes
// the lowest free number, the one found closed.
void FillClosedStandardDescriptors() {
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(descriptor, F_GETFD) < 0 && open("/dev/null", O_RDWR) < 0) {
            return;
        }
    }
}

int Fail(const QString& line, int status) {
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    return status;
}

} // namespace

std::optional<int> StartQt(int& argc, char** argv, std::optional<QApplication>& application,
                           QFont (*captionFont)()) {
    // What can be told before Qt starts its platform is told with no window
    // system involved: the command line, then whether any platform Qt would
    // try can start.
    const QtArguments qtArguments(argc, argv);
    if (const std::optional<int> status = commandline::Read(qtArguments, argc, argv)) {
        return status;
    }
    FillClosedStandardDescriptors();
    const PlatformChoice platformChoice(qtArguments);
    if (const std::optional<PlatformChoice::Refusal> refusal = platformChoice.Refused()) {
        return Fail(refusal->line, refusal->status);
    }
    if (const std::optional<QString> problem = processcheck::Problem()) {
        return Fail(*problem, failure::CannotStart);
    }

    const DesktopIntegration desktop(qtArguments, platformChoice.FirstName());

    threads::GuardFailures();
    std::optional<StartGuard> starting(std::in_place, [&platformChoice](const QString& fatal) {
        return platformChoice.ExplainFailure(fatal);
    });
    application.emplace(argc, argv);
    std::optional<QString> problem = screencheck::Problem(platformChoice.FirstName());
    if (!problem) {
        problem = paintcheck::Problem(captionFont());
    }
    if (problem) {
        starting->Discard();
    }
    starting.reset();
    if (problem) {
        return Fail(*problem, failure::CannotStart);
    }
    desktop.TakeDesktopSettings();
    return std::nullopt;
}
