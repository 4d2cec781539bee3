/*
 * Holds back Qt's messages and whatever is written to descriptor 2 from a guard's construction to
 * its destruction. The handler collects messages in a list while the descriptor leads into a
 * memory file; the destructor undoes both and replays what they held. All of this state is at file
 * scope, so one guard may live at a time.
 */
#include "app/StartGuard.h"

#include "app/StartFailure.h"
#include "app/ThreadFailure.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
StartGuard::Explain explainFatal;
QList<HeldMessage> heldMessages;
// Standard error as it was, while its descriptor writes into `heldOutput`:
// libraries under Qt's platform plugins (libwayland, EGL) write to it
// directly, past Qt's messages.
int realStandardError = -1;
int heldOutput = -1;

// One write may take fewer bytes than asked, so the rest is tried again; an error ends it with the
// remainder unwritten.
void WriteAll(int descriptor, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = write(descriptor, data, size);
        if (written <= 0) {
            return;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
}

void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg || threads::IsFailure(text)) {
        const QByteArray line =
            (type == QtFatalMsg ? explainFatal(text) : threads::Line(text)).toLocal8Bit() + '\n';
        // Descriptor 2 may lead into the memory file, which dies with the process, so the line
        // goes to the saved descriptor.
        WriteAll(realStandardError >= 0 ? realStandardError : STDERR_FILENO, line.constData(),
                 static_cast<size_t>(line.size()));
        std::_Exit(failure::CannotStart);
    }
    // The category is copied because Qt's context lasts only for this call.
    heldMessages.append({type, QByteArray(context.category), text});
}

void HoldStandardError() {
    std::fflush(stderr);
    heldOutput = memfd_create("held standard error", MFD_CLOEXEC);
    realStandardError = heldOutput < 0 ? -1 : dup(STDERR_FILENO);
    if (realStandardError < 0 || dup2(heldOutput, STDERR_FILENO) < 0) {
        // Nothing held: whatever the libraries write goes out as it comes.
        if (heldOutput >= 0) {
            close(heldOutput);
        }
        if (realStandardError >= 0) {
            close(realStandardError);
        }
        heldOutput = realStandardError = -1;
    }
}

void ReleaseStandardError(bool passOn) {
    if (realStandardError < 0) {
        return;
    }
    // Flushed while descriptor 2 still leads into the memory file, so buffered text is passed on
    // or dropped with the rest.
    std::fflush(stderr);
    dup2(realStandardError, STDERR_FILENO);
    // The duplicated descriptor shares its offset with this one, so the writes have left it at the
    // end.
    if (passOn && lseek(heldOutput, 0, SEEK_SET) == 0) {
        char buffer[4096];
        ssize_t got = 0;
        while ((got = read(heldOutput, buffer, sizeof buffer)) > 0) {
            WriteAll(STDERR_FILENO, buffer, static_cast<size_t>(got));
        }
    }
    close(heldOutput);
    close(realStandardError);
    heldOutput = realStandardError = -1;
}

} // namespace

StartGuard::StartGuard(Explain explain) {
    explainFatal = std::move(explain);
    HoldStandardError();
    previousHandler = qInstallMessageHandler(HoldOrFail);
}

StartGuard::~StartGuard() {
    // Must come before the replay: with HoldOrFail still installed, each message would be appended
    // to the list again.
    qInstallMessageHandler(previousHandler);
    ReleaseStandardError(!discarded_);
    for (const HeldMessage& held : std::as_const(heldMessages)) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        qt_message_output(held.type, context, held.text);
    }
    heldMessages.clear();
    explainFatal = nullptr;
}

void StartGuard::Discard() {
    discarded_ = true;
    heldMessages.clear();
}
