// Start-up: the command line, then the run's one game, whose player window
// opens covered by its splash; everything else happens in its events.
#include "app/CommandLine.h"
#include "app/Display.h"
#include "app/FirstPaintProbe.h"
#include "app/GameWindows.h"
#include "app/Version.h"
#include "model/Random.h"
#include "rules/Game.h"
#include "toolkit/GameLook.h"
#include "toolkit/Pictures.h"
#include "toolkit/QtGameHost.h"

#include <QApplication>
#include <cstdio>
#include <optional>
#include <vector>

namespace {
// Added to the arguments when no display is named; Qt keeps pointers into
// the arguments for as long as the application lives.
char platformOption[] = "-platform";
char offscreenPlatform[] = "offscreen";
} // namespace

int main(int argc, char* argv[]) {
    QApplication::setApplicationName(QStringLiteral("divar-evoduru"));
    QApplication::setApplicationVersion(QString::fromLatin1(version::kNumber));

    // With no display named, the program still answers --help and --version:
    // it starts on the offscreen platform, which needs none (Qt takes the
    // last -platform given), and says what is missing only if asked to play.
    const DisplayCheck display(argc, argv);
    std::vector<char*> arguments(argv, argv + argc);
    if (display.Missing()) {
        arguments.push_back(platformOption);
        arguments.push_back(offscreenPlatform);
    }
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);

    look::PreferGameStyle();
    std::optional<DisplayFailureGuard> failure(std::in_place, display.UnansweredMessage());
    QApplication application(count, arguments.data());
    failure.reset();

    if (const std::optional<int> status = command_line::Read(QApplication::arguments())) {
        return *status;
    }
    if (display.Missing()) {
        std::fprintf(stderr, "%s\n", display.MissingMessage().toLocal8Bit().constData());
        return 1;
    }

    // The splash is the first thing shown: its decode runs while the
    // windows are built.
    pictures::StartDecodingSplash();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.evoduru.DivarEvoduru"));
    look::Apply();

    QtGameHost host;
    ClockSeededRandom random;
    Game game(random, host);
    const GameWindows windows(game);
    FirstPaintProbe::InstallIfAsked(windows.Player());
    windows.Player().show();
    return QApplication::exec();
}
