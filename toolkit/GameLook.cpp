#include "toolkit/GameLook.h"

#include "toolkit/FitMemory.h"
#include "toolkit/FrameBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace look {
namespace {

// Fusion keeps the pictures of its push buttons in Qt's pixmap cache, under
// a key made of the button's state, size and palette, the palette by its
// cache key, which is new for every widget's palette. The buttons of every
// new game's windows made new pictures under new keys: the pictures go when
// the cache is full, but their keys stay in it, and a process that plays
// game after game grew without end. The palettes are taken by their colours
// instead: buttons that look the same are drawn under the same keys.
class SharedPalettes {
public:
    // The palette kept for these colours, in the same colour group.
    [[nodiscard]] QPalette For(const QPalette& palette) const {
        auto kept = std::find(kept_.begin(), kept_.end(), palette);
        if (kept == kept_.end()) {
            if (kept_.size() == MostKept) {
                return palette; // never reached by the game's few palettes
            }
            kept = kept_.insert(kept_.end(), palette);
        }
        QPalette shared = *kept;
        shared.setCurrentColorGroup(palette.currentColorGroup());
        return shared;
    }

private:
    static constexpr std::size_t MostKept = 16;
    mutable std::vector<QPalette> kept_;
};

// An icon fetched when it is first drawn or asked about.
class LaterIcon final : public QIconEngine {
public:
    explicit LaterIcon(std::function<QIcon()> fetch)
        : fetch_(std::move(fetch)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return fetch_ == nullptr && icon_.isNull(); }
    [[nodiscard]] QString key() const override { return QStringLiteral("LaterIcon"); }
    [[nodiscard]] QIconEngine* clone() const override { return new LaterIcon(*this); }

private:
    QIcon& Icon() {
        if (fetch_) {
            icon_ = fetch_();
            fetch_ = nullptr;
        }
        return icon_;
    }

    std::function<QIcon()> fetch_;
    QIcon icon_;
};

// Fusion with the classic 13 px option indicator. Fusion's own is 14 px, but
// the options were laid out for 13: the shortest are 13 px tall and lost the
// bottom of their circle, at every scale.
class GameStyle final : public QProxyStyle {
public:
    GameStyle()
        : QProxyStyle(QStringLiteral("Fusion")) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element == PE_PanelButtonCommand && button != nullptr) {
            QStyleOptionButton shared = *button;
            shared.palette = palettes.For(button->palette);
            QProxyStyle::drawPrimitive(element, &shared, painter, widget);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // Every menu bar gets the icon of its extension button, which it shows
    // only when its menus do not fit; reading that icon's files asks every
    // image plugin installed whether it knows them, which loads them all at
    // start-up. The game's menus always fit: the icon is read if it is ever
    // drawn.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
            return QIcon(new LaterIcon([style = QPointer<const QStyle>(baseStyle()), icon] {
                return style ? style->standardIcon(icon) : QIcon();
            }));
        }
        return QProxyStyle::standardIcon(icon, option, widget);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight) {
            return 13;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    SharedPalettes palettes;
};

QString& PreferredFamily() {
    // Empty: Liberation Sans first. Assigned through the reference returned.
    // cppcheck-suppress unassignedVariable
    static QString family;
    return family;
}

// What the style leaves of the button's width for its caption: the push
// button's frame and padding, or the option's indicator and spacing.
int ButtonMargins(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    QStyle::SubElement contents = QStyle::SE_RadioButtonContents;
    if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        if (push->autoDefault() || push->isDefault()) {
            option.features |= QStyleOptionButton::AutoDefaultButton;
        }
        contents = QStyle::SE_PushButtonContents;
    } else if (qobject_cast<const QRadioButton*>(&button) == nullptr) {
        return 0;
    }
    return button.width() - button.style()->subElementRect(contents, &option, &button).width();
}

bool Clipped(const QFont& font, const QString& caption, int available) {
    return !caption.isEmpty() && QFontMetrics(font).horizontalAdvance(caption) > available;
}

} // namespace

void PreferDialogFamily(const QString& family) {
    PreferredFamily() = family;
}

QFont DialogFont(bool bold) {
    QFont font;
    QStringList families = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                            QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")};
    if (!PreferredFamily().isEmpty()) {
        families.prepend(PreferredFamily());
    }
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    // 8.25 points at 96 dpi; in pixels so that it follows the layout's scale.
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

void FitCaption(QWidget& control, const QString& caption, int margins) {
    control.setFont(RememberedFittedFont(control.font(), caption, control.width() - margins));
}

QFont FittedFont(QFont font, const QString& caption, int available) {
    const auto width = [&](int stretch) {
        font.setStretch(stretch);
        return QFontMetrics(font).horizontalAdvance(caption);
    };
    // The widest even stretch from 100 down to 70 at which the caption fits,
    // or 70: Liberation Sans needs no less than 82, DejaVu Sans (where it
    // stands in for it) about 78 for the bold start caption. Every stretch measured loads a font engine of
    // its own (a few hundred microseconds at start-up), so instead of trying them all from 100 down, start
    // where the natural width says, since the width grows in proportion to the stretch, and settle it with
    // the neighbours.
    constexpr int narrowest = 70;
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
    return font;
}

void FitCaptions(QWidget& window) {
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        const int available = button->width() - ButtonMargins(*button);
        if (Clipped(button->font(), button->text(), available)) {
            button->setFont(FittedFont(button->font(), button->text(), available));
        }
    }
    for (FrameBox* frame : window.findChildren<FrameBox*>()) {
        const int available = FrameBox::CaptionRoom(frame->width());
        if (Clipped(frame->CaptionFont(), frame->Caption(), available)) {
            frame->SetCaptionFont(FittedFont(frame->CaptionFont(), frame->Caption(), available));
        }
    }
}

void Apply() {
    QApplication::setStyle(new GameStyle); // the application owns it
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setFont(DialogFont());
}

} // namespace look
