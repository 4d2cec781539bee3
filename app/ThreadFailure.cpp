#include "app/ThreadFailure.h"

#include "app/Printable.h"
#include "app/StartFailure.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdlib>
#include <unistd.h>

namespace threads {
namespace {

// Qt's words, followed by the reason as errno has it.
const QLatin1String Failure("QThread::start: Thread creation error");

QtMessageHandler passOn = nullptr;

void EndOnFailure(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (IsFailure(message)) {
        const QByteArray line = Line(message).toLocal8Bit() + '\n';
        // Nothing else of the run is safe now: a thread of Qt's may wait.
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.constData(), line.size());
        std::_Exit(failure::CannotStart);
    }
    passOn(type, context, message);
}

} // namespace

void GuardFailures() {
    passOn = qInstallMessageHandler(EndOnFailure);
}

bool IsFailure(const QString& message) {
    return message.startsWith(Failure);
}

QString Line(const QString& message) {
    const QString reason = message.mid(Failure.size()).trimmed();
    return failure::Line(
        QStringLiteral("Qt cannot start a thread%1: raise the limit on processes (ulimit -u) "
                       "or on memory (ulimit -v)")
            .arg(reason.isEmpty() ? QString() : QLatin1Char(' ') + Printable(reason)));
}

} // namespace threads
