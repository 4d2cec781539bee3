/*
 * Looks at the screens first and the caption font second, and words the first problem found as one
 * line.
 */
#include "app/PaintCheck.h"

#include "app/Printable.h"
#include "app/StartFailure.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace paintcheck {
namespace {

// The variable that chose the fonts, where one did.
QString FontSettings() {
    // A variable that is set but empty is shown as well. The text begins with a blank because it
    // is placed straight after "with" in the message.
    if (!qEnvironmentVariableIsSet("FONTCONFIG_FILE")) {
        return {};
    }
    return QStringLiteral(" (FONTCONFIG_FILE=%1)").arg(Printable(qgetenv("FONTCONFIG_FILE")));
}

} // namespace

std::optional<QString> Problem(const QFont& captions) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    // One screen below the limit is enough to refuse, even if others are deep enough: a depth of
    // 15 is refused, 16 passes.
    const auto shallow = std::find_if(screens.cbegin(), screens.cend(), [](const QScreen* screen) {
        return screen->depth() < LeastDepth;
    });
    if (shallow != screens.cend()) {
        return failure::Line(QStringLiteral("the screen shows %1-bit colour, and Qt paints windows only at "
                                            "%2 bits or more: set the display to a depth of 16, 24 or 30")
                                 .arg((*shallow)->depth())
                                 .arg(LeastDepth));
    }
    // With no font, Qt still lists fontconfig's aliases (Sans Serif ...),
    // and finds no letter in them.
    if (!QFontMetrics(captions).inFont(QLatin1Char('A'))) {
        return failure::Line(
            QStringLiteral("Qt finds no font to write the captions with%1: install one, such "
                           "as the Debian package fonts-liberation")
                .arg(FontSettings()));
    }
    // Reached only when the screens passed and the font has a letter to show.
    return std::nullopt;
}

} // namespace paintcheck
