#pragma once

#include <QCoreApplication>
#include <QString>

// How a start that fails ends: with one line of the game's own on standard
// error, and a status that tells a script whether the command line was wrong
// or the game cannot start here.
namespace failure {

inline constexpr int CannotStart = 1;
inline constexpr int UsageError = 2;

// "divar-evoduru: " and the cause.
[[nodiscard]] inline QString Line(const QString& cause) {
    return QStringLiteral("%1: %2").arg(QCoreApplication::applicationName(), cause);
}

} // namespace failure
