#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace command_line {

namespace {

constexpr int kUsageError = 2;

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

void Complain(const QString& what) {
    Print(stderr, QStringLiteral("%1: %2 See '%1 --help'.\n").arg(QCoreApplication::applicationName(), what));
}

} // namespace

std::optional<int> Read(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Naval battle against the computer."));
    // -h, --help and --help-all, which lists Qt's own options too.
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();

    if (!parser.parse(arguments)) {
        Complain(parser.errorText());
        return kUsageError;
    }
    if (parser.isSet(version)) {
        Print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                    QCoreApplication::applicationVersion()));
        return 0;
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // Qt prints the help, with its own options too for --help-all, and
        // ends the program with status 0.
        parser.process(arguments);
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        Complain(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
        return kUsageError;
    }
    return std::nullopt;
}

} // namespace command_line
