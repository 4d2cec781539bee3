/*
 * Goes through the screens of the running application and puts the first obstacle into words: no
 * screen at all, or a scale outside the accepted range. Each screen is tested twice, for its
 * windows and for their text, and a refusal quotes the settings that ScaleSettings finds in the
 * environment.
 */
#include "app/ScreenCheck.h"

#include "app/Printable.h"
#include "app/StartFailure.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <utility>

namespace screencheck {
namespace {

// 96 dots per inch is a scale of 1 for the text.
constexpr double BaseDpi = 96.0;

// Both limits are accepted. Asking instead whether the scale is too small or too large would let
// not-a-number through.
bool InRange(double scale) {
    return scale >= SmallestScale && scale <= LargestScale; // false for not-a-number too
}

// The variables that set the scale, as they are set; the desktop's settings
// when none is.
QString ScaleSettings() {
    QStringList set;
    for (const char* variable : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"}) {
        // A variable set to nothing counts as set and is shown as "QT_FONT_DPI=".
        if (qEnvironmentVariableIsSet(variable)) {
            set.append(QStringLiteral("%1=%2").arg(QLatin1String(variable), Printable(qgetenv(variable))));
        }
    }
    return set.isEmpty() ? QStringLiteral("the desktop's setting") : set.join(QLatin1Char(' '));
}

} // namespace

std::optional<QString> Problem(const QByteArray& platform) {
    if (QGuiApplication::screens().isEmpty()) {
        return failure::Line(
            QStringLiteral("Qt's platform \"%1\" has no screen to show the windows on: start the game on a "
                           "desktop, or choose another platform with -platform")
                .arg(Printable(platform)));
    }
    for (const QScreen* screen : QGuiApplication::screens()) {
        const double windows = screen->devicePixelRatio();
        // The two factors multiply: a ratio of 2 at 144 dots per inch gives 2 * 144 / 96 = 3.
        // Windows at 5 pass, yet at 192 dots their text reaches 10 and is refused.
        const double text = windows * screen->logicalDotsPerInch() / BaseDpi;
        for (const auto& [what, scale] :
             {std::pair{"the windows", windows}, std::pair{"the windows' text", text}}) {
            if (!InRange(scale)) {
                // All five values go into one arg call, so a "%4" inside a variable's value is not
                // taken for a placeholder.
                return failure::Line(
                    QStringLiteral(
                        "%1 would be scaled by %2 (%3): refused, the game takes a scale from %4 to %5")
                        .arg(QLatin1String(what), QString::number(scale), ScaleSettings(),
                             QString::number(SmallestScale), QString::number(LargestScale)));
            }
        }
    }
    return std::nullopt;
}

} // namespace screencheck
