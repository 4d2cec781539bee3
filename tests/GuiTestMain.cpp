// Runs the window tests on Qt's offscreen platform unless told otherwise.
#include "toolkit/GameLook.h"

#include <QApplication>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace {

// The offscreen platform says at every window what it cannot do (raise it,
// grab the keyboard); that noise hides the messages that matter.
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
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
