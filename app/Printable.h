#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// What the game prints of the player's own input (an argument, the value of
// a variable) or of Qt's messages about it, made safe for a terminal:
// control characters, the invisible ones that reorder or hide text, a
// backslash and bytes that are not UTF-8 are written as escapes (\e, \n,
// \x07, \u202e, \\), so such input can neither recolour the terminal nor
// break the one line an error is.
[[nodiscard]] QString Printable(QByteArrayView bytes);
[[nodiscard]] QString Printable(const QString& text);
[[nodiscard]] inline QString Printable(const QByteArray& bytes) {
    return Printable(QByteArrayView(bytes));
}
