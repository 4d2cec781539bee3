/*
 * Works out before start-up whether a variable names a display for the platform Qt will load, and
 * replaces Qt's own fatal report with a single line. The DisplayCheck constructor does all the
 * judging and keeps the result; its two message methods only word it. DisplayFailureGuard and
 * HoldOrFail share the three variables at file scope, because a Qt message handler is a plain
 * function that carries no data of its own. Guards must therefore not overlap.
 */
#include "app/Display.h"

#include <QCoreApplication>
#include <QList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

constexpr int kNoDisplay = 1;

bool IsSet(const char* variable) {
    return !qEnvironmentVariableIsEmpty(variable);
}

// The platform Qt will load: QT_QPA_PLATFORM, overridden by the last
// -platform argument, as Qt itself reads them. Empty means Qt's default.
QByteArray PlatformName(int argc, char** argv) {
    QByteArray name = qgetenv("QT_QPA_PLATFORM");
    // Stopping one short of argc ignores a -platform that has no value after it. The value is
    // skipped once read, so a value that looks like an option is not taken for one.
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArrayView argument(argv[i]);
        if (argument == "-platform" || argument == "--platform") {
            ++i;
            name = argv[i];
        }
    }
    return name;
}

// The variable that names the display of one platform plugin ("xcb",
// "wayland-egl:option"), or nothing for one that needs no display.
QByteArray DisplayVariable(const QByteArray& platform) {
    // Only the part before the first colon names the plugin: "wayland-egl:option" gives
    // "wayland-egl", which the prefix test below sends to WAYLAND_DISPLAY.
    const qsizetype colon = platform.indexOf(':');
    const QByteArray plugin = colon < 0 ? platform : platform.left(colon);
    if (plugin == "xcb") {
        return "DISPLAY";
    }
    if (plugin.startsWith("wayland")) {
        return "WAYLAND_DISPLAY";
    }
    return {};
}

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QString failureMessage;
QList<HeldMessage> heldMessages;

void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt aborts when a handler returns from a fatal message, so the program has to end in
        // here. _Exit runs no destructors or exit handlers and need not flush streams, hence the
        // explicit flush.
        std::fprintf(stderr, "%s\n", failureMessage.toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(kNoDisplay);
    }
    // The context's strings are only pointers lent for this call, so the category is copied.
    heldMessages.append({type, QByteArray(context.category), text});
}

} // namespace

DisplayCheck::DisplayCheck(int argc, char** argv) {
    const QByteArray platform = PlatformName(argc, argv);
    if (platform.isEmpty()) {
        // Qt's default here is xcb, or wayland first in a Wayland session.
        variables_ = IsSet("DISPLAY") ? "DISPLAY" : IsSet("WAYLAND_DISPLAY") ? "WAYLAND_DISPLAY" : "";
        missing_ = variables_.isEmpty();
        if (missing_) {
            variables_ = "DISPLAY or WAYLAND_DISPLAY";
        }
        return;
    }
    // A list ("wayland;xcb") is tried in order: one usable entry is enough.
    QByteArray unset;
    for (const QByteArray& alternative : platform.split(';')) {
        const QByteArray variable = DisplayVariable(alternative);
        // An entry that needs no display, such as "offscreen", leaves variables_ empty, which
        // makes UnansweredMessage return nothing.
        if (variable.isEmpty() || IsSet(variable.constData())) {
            variables_ = variable;
            return;
        }
        if (!unset.contains(variable)) {
            unset += unset.isEmpty() ? variable : " or " + variable;
        }
    }
    missing_ = true;
    variables_ = unset;
}

QString DisplayCheck::MissingMessage() const {
    return QStringLiteral("%1: no display to open: %2 is not set")
        .arg(QCoreApplication::applicationName(), QString::fromLatin1(variables_));
}

QString DisplayCheck::UnansweredMessage() const {
    if (variables_.isEmpty()) {
        return {};
    }
    // All three values are filled in by one call, so a display value that itself contains "%3" is
    // printed as it stands.
    return QStringLiteral("%1: cannot open the display \"%2\" named by %3")
        .arg(QCoreApplication::applicationName(), qEnvironmentVariable(variables_.constData()),
             QString::fromLatin1(variables_));
}

DisplayFailureGuard::DisplayFailureGuard(const QString& message) {
    if (!message.isEmpty()) {
        // Set before the handler is installed, since a fatal message may arrive from then on.
        failureMessage = message;
        previousHandler = qInstallMessageHandler(HoldOrFail);
    }
}

DisplayFailureGuard::~DisplayFailureGuard() {
    if (previousHandler == nullptr) {
        return;
    }
    // Restored before the replay, so that a message logged meanwhile goes to the old handler and
    // does not grow the list being walked.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& held : std::as_const(heldMessages)) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        previousHandler(held.type, context, held.text);
    }
    heldMessages.clear();
}
