#include "toolkit/GameLook.h"

#include <QApplication>
#include <QFontMetrics>
#include <QProxyStyle>
#include <QStyle>
#include <algorithm>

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
    const auto width = [&](int stretch) {
        font.setStretch(stretch);
        return QFontMetrics(font).horizontalAdvance(caption);
    };
    // The widest even stretch from 100 down to 82 at which the caption fits,
    // or 82. Every stretch measured loads a font engine of its own (a few
    // hundred microseconds at start-up), so instead of trying them all from
    // 100 down, start where the natural width says, since the width grows in
    // proportion to the stretch, and settle it with the neighbours.
    constexpr int narrowest = 82;
    const int natural = width(100);
    int stretch = 100;
    if (natural > available) {
        stretch = std::clamp(100 * available / natural / 2 * 2, narrowest, 98);
        while (stretch < 98 && width(stretch + 2) <= available) {
            stretch += 2;
        }
        while (stretch > narrowest && width(stretch) > available) {
            stretch -= 2;
        }
    }
    font.setStretch(stretch);
    control.setFont(font);
}

void Apply() {
    QApplication::setStyle(new GameStyle); // the application owns it
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setFont(DialogFont());
}

} // namespace look
