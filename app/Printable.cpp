/*
 * Text is walked one code point at a time, and each one NeedsEscape picks is replaced by what
 * Escape writes for it. Bytes are first decoded as UTF-8 and handed to the text version; if the
 * decoding loses anything, they are written byte by byte instead.
 */
#include "app/Printable.h"

#include <QChar>
#include <QList>

namespace {

QString Escape(char32_t code) {
    switch (code) {
    case U'\x1b':
        return QStringLiteral("\\e");
    case U'\n':
        return QStringLiteral("\\n");
    case U'\r':
        return QStringLiteral("\\r");
    case U'\t':
        return QStringLiteral("\\t");
    case U'\\':
        return QStringLiteral("\\\\");
    default:
        break;
    }
    if (code < 0x100) {
        return QStringLiteral("\\x%1").arg(static_cast<uint>(code), 2, 16, QLatin1Char('0'));
    }
    return QStringLiteral("\\u%1").arg(static_cast<uint>(code), 4, 16, QLatin1Char('0'));
}

bool NeedsEscape(char32_t code) {
    if (code == U'\\') {
        return true;
    }
    switch (QChar::category(code)) {
    case QChar::Other_Control:       // C0, DEL and C1
    case QChar::Other_Format:        // direction marks and overrides, zero-width characters
    case QChar::Separator_Line:      // U+2028
    case QChar::Separator_Paragraph: // U+2029
        return true;
    default:
        return false;
    }
}

} // namespace

QString Printable(const QString& text) {
    QString printable;
    printable.reserve(text.size());
    // toUcs4 joins surrogate pairs, so a character beyond U+FFFF is judged whole.
    for (const char32_t code : text.toUcs4()) {
        if (NeedsEscape(code)) {
            printable += Escape(code);
        } else {
            printable += QString::fromUcs4(&code, 1);
        }
    }
    return printable;
}

QString Printable(QByteArrayView bytes) {
    const QString text = QString::fromUtf8(bytes);
    // A malformed byte decodes to U+FFFD, which encodes back as three other bytes, so the
    // comparison fails.
    if (text.toUtf8() == bytes) {
        return Printable(text);
    }
    // Not UTF-8: every byte outside printable ASCII as it is.
    QString printable;
    for (const char byte : bytes) {
        // Where char is signed, a byte from 0x80 up would otherwise turn into a huge code.
        const auto code = static_cast<unsigned char>(byte);
        printable += code >= 0x20 && code < 0x7f && code != '\\' ? QString(QLatin1Char(byte)) : Escape(code);
    }
    return printable;
}
