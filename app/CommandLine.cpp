#include "app/CommandLine.h"

#include "app/Printable.h"
#include "app/StartFailure.h"
#include "app/StartGuard.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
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
// with Qt's messages held back: the help is all that is printed.
[[noreturn]] void ShowHelp(QCommandLineParser& parser, const QStringList& arguments, int argc, char** argv) {
    static char platformOption[] = "-platform";
    static char offscreenPlatform[] = "offscreen";
    std::vector<char*> withOffscreen(argv, argv + argc);
    withOffscreen.push_back(platformOption);
    withOffscreen.push_back(offscreenPlatform);
    int count = static_cast<int>(withOffscreen.size());
    withOffscreen.push_back(nullptr);
    StartGuard quiet([](const QString& fatal) {
        return failure::Line(QStringLiteral("cannot print the help: %1")
                                 .arg(Printable(fatal.section(QLatin1Char('\n'), 0, 0))));
    });
    const QApplication application(count, withOffscreen.data());
    quiet.Discard();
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
    const QStringList& remaining = arguments.Remaining();
    if (!parser.parse(remaining)) {
        const QStringList unknown = parser.unknownOptionNames();
        return Complain(unknown.isEmpty() ? Printable(parser.errorText())
                                          : QStringLiteral("Unknown option '%1'.")
                                                .arg(Printable(AsWritten(remaining, unknown.constFirst()))));
    }
    if (parser.isSet(version)) {
        Print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                    QCoreApplication::applicationVersion()));
        return 0;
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
