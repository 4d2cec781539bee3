// Start-up: the player window opens covered by its splash; everything else
// happens in its events.
#include "app/FirstPaintProbe.h"
#include "model/Module1.h"
#include "model/Random.h"
#include "player/Form1.h"
#include "toolkit/GameLook.h"
#include "toolkit/Pictures.h"
#include "toolkit/QtPlatform.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The splash is the first thing shown: its decode runs while the
    // windows are built.
    pictures::StartDecodingSplash();
    QApplication::setApplicationName(QStringLiteral("divar-evoduru"));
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
