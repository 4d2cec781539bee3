// The in-process benchmarks run the real windows on Qt's offscreen platform
// (unless QT_QPA_PLATFORM says otherwise), with the game's own look.
#include "testsupport/OffscreenNotes.h"
#include "toolkit/GameLook.h"

#include <QApplication>
#include <QtGlobal>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    PrepareOffscreenPlatform();
    QApplication application(argc, argv);
    look::Apply();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
