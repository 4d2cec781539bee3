#include "toolkit/GameLook.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleFactory>

namespace look {

QFont DialogFont(bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    // 8.25 points at 96 dpi; in pixels so that it follows the layout's scale.
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

void FitCaption(QWidget& control, const QString& caption, int margins) {
    const int available = control.width() - margins;
    QFont font = control.font();
    for (int stretch = 100; stretch > 80; stretch -= 2) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(caption) <= available) {
            break;
        }
    }
    control.setFont(font);
}

void Apply() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setFont(DialogFont());
}

} // namespace look
