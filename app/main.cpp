// Start-up: the command line and Qt's platform, then the run's one game,
// whose player window opens covered by its splash; everything else happens
// in its events. Once they end, Qt's teardown has a bounded time.
#include "app/FirstPaintProbe.h"
#include "app/GameWindows.h"
#include "app/MeasuredFits.h"
#include "app/Start.h"
#include "app/TeardownBound.h"
#include "app/Version.h"
#include "model/Random.h"
#include "rules/Game.h"
#include "toolkit/FitMemory.h"
#include "toolkit/GameLook.h"
#include "toolkit/QtGameHost.h"

#include <QApplication>
#include <optional>

int main(int argc, char* argv[]) {
    QApplication::setApplicationName(QStringLiteral("divar-evoduru"));
    QApplication::setApplicationVersion(QString::fromLatin1(version::Number));

    look::PreferGameStyle();
    std::optional<QApplication> application;
    if (const std::optional<int> status = StartQt(argc, argv, application, [] {
            return look::DialogFont();
        })) {
        return *status;
    }

    QGuiApplication::setDesktopFileName(QString::fromLatin1(version::AppId));
    look::Apply();
    // The captions' fits measured as the game was built: a start only checks
    // them with the fonts it finds.
    look::KnowFits(MeasuredFits());

    QtGameHost host;
    ClockSeededRandom random;
    Game game(random, host);
    const GameWindows windows(game);
    FirstPaintProbe::InstallIfAsked(windows.Player());
    windows.Player().show();
    const int status = QApplication::exec();
    teardown::Bound(status);
    return status;
}
