#pragma once

#include <QString>
#include <QtGlobal>

// The offscreen platform says at every window what it cannot do (raise it,
// grab the keyboard); that noise hides the messages that matter in test and
// benchmark output. Install with qInstallMessageHandler.
inline void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QStringLiteral("This plugin does not support"))) {
        return;
    }
    qt_message_output(type, context, message);
}

// Before the application object exists: the offscreen platform unless
// QT_QPA_PLATFORM says otherwise, and its noise filtered out.
inline void PrepareOffscreenPlatform() {
    qInstallMessageHandler(QuietOffscreenNotes);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}
