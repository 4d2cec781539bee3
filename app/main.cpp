// Start-up: the command line, then the player window opens covered by its
// splash; everything else happens in its events.
#include "app/FirstPaintProbe.h"
#include "app/Start.h"
#include "app/Version.h"
#include "model/Module1.h"
#include "model/Random.h"
#include "player/Form1.h"
#include "toolkit/GameLook.h"
#include "toolkit/Pictures.h"
#include "toolkit/QtPlatform.h"

#include <QApplication>
#include <optional>

int main(int argc, char* argv[]) {
    QApplication::setApplicationName(QStringLiteral("divar-evoduru"));
    QApplication::setApplicationVersion(QString::fromLatin1(version::kNumber));

    std::optional<QApplication> application;
    if (const std::optional<int> status = StartQt(argc, argv, application)) {
        return *status;
    }

    // The splash is the first thing shown: its decode runs while the
    // windows are built.
    pictures::StartDecodingSplash();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.evoduru.DivarEvoduru"));
    look::Apply();

    Module1 shared;
    QtMessageBoxes messages;
    QtProgramEnd programEnd;
    ClockSeededRandom random;
    Platform platform{messages, programEnd, random};

    Form1 form1(shared, platform);
    FirstPaintProbe::InstallIfAsked(form1);
    form1.show();
    return QApplication::exec();
}
