#include "app/CommandLine.h"

#include "app/Printable.h"
#include "app/ProcessCheck.h"
#include "app/QtOptionLimits.h"
#include "app/StartFailure.h"
#include "app/StartGuard.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <unistd.h>
#include <vector>

namespace commandline {

namespace {

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

int Complain(const QString& what) {
    Print(stderr, QStringLiteral("%1: %2 See '%1 --help'.\n").arg(QCoreApplication::applicationName(), what));
    return failure::UsageError;
}

// The line for the help or the version that could not be written, with the
// reason as errno has it, and the status of a run that failed.
int Unwritten(const char* what, int error) {
    Print(stderr, failure::Line(QStringLiteral("cannot write the %1 to standard output: %2")
                                    .arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(error))))
                      .append(QLatin1Char('\n')));
    return failure::CannotStart;
}

// errno when standard output has no open descriptor to write to.
std::optional<int> StandardOutputClosed() {
    if (fcntl(STDOUT_FILENO, F_GETFD) < 0) {
        return errno;
    }
    return std::nullopt;
}

// The text on standard output, all of it written when it returns 0: a full
// disk, a closed descriptor or a broken pipe is reported, not taken for
// success.
int PrintOut(const char* what, const QString& text) {
    if (const std::optional<int> error = StandardOutputClosed()) {
        return Unwritten(what, *error);
    }
    errno = 0;
    if (std::fputs(text.toLocal8Bit().constData(), stdout) < 0 || std::fflush(stdout) != 0) {
        return Unwritten(what, errno);
    }
    return 0;
}

// Qt writes the help with the C library and ends the program with exit(),
// which runs this before it flushes standard output itself.
void FlushHelp() {
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::_Exit(Unwritten("help", errno));
    }
}

// The argument as it was written for an option the parser names without
// its dashes or value.
QString AsWritten(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments) {
        QString bare = argument;
        while (bare.startsWith(QLatin1Char('-'))) {
            bare.remove(0, 1);
        }
        if (bare == name || bare.startsWith(name + QLatin1Char('='))) {
            return argument;
        }
    }
    return name;
}

// Qt prints the help, with its own options too for --help-all, and ends the
// program with status 0. It lists Qt's options only with an application
// object, made here on the offscreen platform, which needs no display, and
// with Qt's messages held back: the help is all that is printed. Standard
// output and the process's limits are checked first, since Qt's own files
// would take a closed descriptor's number, and the help is written whole
// at the end, in one buffer large enough for it, so that a failed write is
// seen.
[[noreturn]] void ShowHelp(QCommandLineParser& parser, const QStringList& arguments, int argc, char** argv) {
    if (const std::optional<int> error = StandardOutputClosed()) {
        std::exit(Unwritten("help", *error));
    }
    // Qt's application object fails or writes where the game's does.
    if (const std::optional<QString> problem = processcheck::Problem()) {
        Print(stderr, *problem + QLatin1Char('\n'));
        std::exit(failure::CannotStart);
    }
    static char platformOption[] = "-platform";
    static char offscreenPlatform[] = "offscreen";
    std::vector<char*> withOffscreen(argv, argv + argc);
    withOffscreen.push_back(platformOption);
    withOffscreen.push_back(offscreenPlatform);
    int count = static_cast<int>(withOffscreen.size());
    withOffscreen.push_back(nullptr);
    std::optional<StartGuard> quiet(std::in_place, [](const QString& fatal) {
        return failure::Line(QStringLiteral("cannot print the help: %1")
                                 .arg(Printable(fatal.section(QLatin1Char('\n'), 0, 0))));
    });
    const QApplication application(count, withOffscreen.data());
    quiet->Discard();
    quiet.reset();
    static char helpBuffer[1 << 16];
    std::setvbuf(stdout, helpBuffer, _IOFBF, sizeof helpBuffer);
    std::atexit(FlushHelp);
    parser.process(arguments);
    std::exit(0);
}

} // namespace

std::optional<int> Read(const QtArguments& arguments, int argc, char** argv) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral("Naval battle against the computer."));
    // -h, --help and --help-all, which lists Qt's own options too.
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();

    if (!arguments.WithoutValue().isEmpty()) {
        return Complain(
            QStringLiteral("Qt's option '%1' needs a value.").arg(Printable(arguments.WithoutValue())));
    }
    if (const std::optional<QString> refused = qtoptions::Refused(arguments)) {
        return Complain(*refused);
    }
    const QStringList& remaining = arguments.Remaining();
    if (!parser.parse(remaining)) {
        const QStringList unknown = parser.unknownOptionNames();
        return Complain(unknown.isEmpty() ? Printable(parser.errorText())
                                          : QStringLiteral("Unknown option '%1'.")
                                                .arg(Printable(AsWritten(remaining, unknown.constFirst()))));
    }
    if (parser.isSet(version)) {
        return PrintOut("version", QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                                 QCoreApplication::applicationVersion()));
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        ShowHelp(parser, remaining, argc, argv);
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Complain(QStringLiteral("Unexpected argument '%1'.")
                            .arg(Printable(parser.positionalArguments().constFirst())));
    }
    return std::nullopt;
}

} // namespace commandline
