#include "toolkit/GameLook.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace look {

QFont DialogFont(bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    // 8.25 points at 96 dpi; in pixels so that it follows the layout's scale.
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

void Apply()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setFont(DialogFont());
}

} // namespace look
