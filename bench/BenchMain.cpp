// The in-process benchmarks run the real windows on Qt's offscreen platform
// (unless QT_QPA_PLATFORM says otherwise), with the game's own look.
#include "toolkit/GameLook.h"

#include <QApplication>
#include <QtGlobal>
#include <benchmark/benchmark.h>

namespace {

// The offscreen platform says at every window what it cannot do; that noise
// would break up the benchmark table.
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QStringLiteral("This plugin does not support"))) {
        return;
    }
    qt_message_output(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(QuietOffscreenNotes);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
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
