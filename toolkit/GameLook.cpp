#include "toolkit/GameLook.h"

#include <QApplication>
#include <QFontMetrics>
#include <QProxyStyle>
#include <QStyle>

namespace look {
namespace {

// Fusion with the classic 13 px option indicator. Fusion's own is 14 px, but
// the options were laid out for 13: the shortest are 13 px tall and lost the
// bottom of their circle, at every scale.
class GameStyle final : public QProxyStyle {
public:
    GameStyle()
        : QProxyStyle(QStringLiteral("Fusion")) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight) {
            return 13;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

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
    QApplication::setStyle(new GameStyle); // the application owns it
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setFont(DialogFont());
}

} // namespace look
