#pragma once

#include <QString>
#include <QtGlobal>

// The offscreen platform says at every window what it cannot do (raise it,
// grab the keyboard); that noise hides the messages that matter in test,
// soak and benchmark output, and is no fault of the game.
inline bool IsOffscreenNote(const QString& message) {
    return message.startsWith(QStringLiteral("This plugin does not support"));
}

// A message handler that drops those notes and passes everything else on.
// Install with qInstallMessageHandler.
inline void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && IsOffscreenNote(message)) {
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
