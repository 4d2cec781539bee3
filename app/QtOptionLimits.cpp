/*
 * Checks a window geometry and a style sheet file given as Qt options and words the first problem
 * found for the player. The geometry is judged from its text and the style sheet from its file
 * status, without opening the file.
 */
#include "app/QtOptionLimits.h"

#include "app/Printable.h"

#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace qtoptions {
namespace {

// The width and height of an X geometry ("WxH+X+Y", "W", "WxH"), the way
// Qt reads its first numbers; a size too long to be a number is as large.
std::optional<QString> GeometryProblem(const QByteArray& geometry) {
    // Anchored at the start only, so "800x600+10+10" gives 800 and 600. Text with no leading size,
    // such as "+10+10", is not refused.
    static const QRegularExpression size(QStringLiteral("^=?([0-9]+)(?:[xX]([0-9]+))?"));
    const QRegularExpressionMatch match = size.match(QString::fromLatin1(geometry));
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    for (int side = 1; side <= 2; ++side) {
        const QString digits = match.captured(side);
        bool number = false;
        const long long pixels = digits.toLongLong(&number);
        // The second side of "800" is empty and also fails to convert, so emptiness is tested
        // first. Digits that overflow count as too large; 16384 itself passes.
        if (!digits.isEmpty() && (!number || pixels > LargestWindowSide)) {
            return QStringLiteral("The window geometry '%1' is larger than any screen: the game takes "
                                  "windows of up to %2 pixels a side.")
                .arg(Printable(geometry))
                .arg(LargestWindowSide);
        }
    }
    return std::nullopt;
}

std::optional<QString> StyleSheetProblem(const QByteArray& file) {
    struct stat status {};
    if (stat(file.constData(), &status) != 0) {
        return QStringLiteral("The style sheet '%1' cannot be read: %2.")
            .arg(Printable(file), QString::fromLocal8Bit(std::strerror(errno)));
    }
    // Must precede the size test: a device such as /dev/zero reports a size of 0 and would pass
    // it. stat follows links, so a link to a regular file is accepted.
    if (!S_ISREG(status.st_mode)) {
        return QStringLiteral("The style sheet '%1' is not a file.").arg(Printable(file));
    }
    if (status.st_size > LargestStyleSheet) {
        return QStringLiteral("The style sheet '%1' has %2 bytes: the game takes one of up to %3.")
            .arg(Printable(file))
            .arg(status.st_size)
            .arg(LargestStyleSheet);
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> Refused(const QtArguments& arguments) {
    // Not given differs from given empty: an empty geometry has no digits and passes, while an
    // empty style sheet name fails in stat and is refused.
    if (arguments.WindowGeometry()) {
        if (std::optional<QString> problem = GeometryProblem(*arguments.WindowGeometry())) {
            return problem;
        }
    }
    if (arguments.StyleSheet()) {
        return StyleSheetProblem(*arguments.StyleSheet());
    }
    return std::nullopt;
}

} // namespace qtoptions
