#include "toolkit/GameLook.h"

#include "toolkit/FitMemory.h"
#include "toolkit/FrameBox.h"

#include <QApplication>
#include <QChildEvent>
#include <QFontMetrics>
#include <QIconEngine>
#include <QMenu>
#include <QMetaEnum>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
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
    // Takes the base style over.
    explicit GameStyle(QStyle* base)
        : QProxyStyle(base) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element == PE_PanelButtonCommand && button != nullptr) {
            QStyleOptionButton shared = *button;
            shared.palette = palettes_.For(button->palette);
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
                return style != nullptr ? style->standardIcon(icon) : QIcon();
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
    SharedPalettes palettes_;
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

// The roles a newer Qt has beyond those set here (Accent, from Qt 6.6, which
// marks what is chosen) take the highlight's colours, as in Fusion's light
// palette: left unset, they would be a theme's. Found among the roles of the
// Qt the game runs on, so that a game built with an older one sets them too.
void SetNewerRoles(QPalette& colours) {
    constexpr int named = QPalette::PlaceholderText + 1; // the roles of Qt 6.4, set by the caller
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    for (int k = 0; k < roles.keyCount(); ++k) {
        const int value = roles.value(k);
        if (value < named || value == roles.keyToValue("NColorRoles")) {
            continue;
        }
        const auto role = static_cast<QPalette::ColorRole>(value);
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            colours.setColor(group, role, colours.color(group, QPalette::Highlight));
        }
    }
}

// Fusion's light colours, whatever style draws them: Fusion's own palette
// turns dark with a dark desktop theme.
QPalette LightPalette() {
    const QColor window(239, 239, 239);
    const QColor dark = window.darker(150);
    const QColor mid = window.darker(130);
    const QColor shadow = dark.darker(135);
    QColor placeholder = Qt::black;
    placeholder.setAlpha(128);
    const QColor disabledText(190, 190, 190);

    QPalette colours(Qt::black, window, window.lighter(150), dark, mid, Qt::black, Qt::white);
    colours.setColor(QPalette::Midlight, mid.lighter(110));
    colours.setColor(QPalette::Button, window);
    colours.setColor(QPalette::Shadow, shadow);
    colours.setColor(QPalette::HighlightedText, Qt::white);
    colours.setColor(QPalette::PlaceholderText, placeholder);
    colours.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    colours.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    colours.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    colours.setColor(QPalette::Disabled, QPalette::Base, window);
    colours.setColor(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    colours.setColor(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
    colours.setColor(QPalette::Active, QPalette::Highlight, QColor(48, 140, 198));
    colours.setColor(QPalette::Inactive, QPalette::Highlight, QColor(48, 140, 198));
    colours.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    SetNewerRoles(colours);
    // Every role of every group counts as set, so that none is taken from a theme's.
    colours.setResolveMask(~QPalette::ResolveMask{0});
    return colours;
}

// Holds each menu the bar is given.
class MenuHolder final : public QObject {
public:
    explicit MenuHolder(QMenuBar& bar)
        : QObject(&bar) {
        bar.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A child is added from its base's constructor, before it is a menu:
        // it is looked at once it is made, and again before it is first shown.
        const auto type = event->type();
        if (type == QEvent::ChildAdded || type == QEvent::ChildPolished) {
            const QPointer<QObject> child = static_cast<QChildEvent*>(event)->child();
            const auto hold = [child] {
                if (auto* menu = qobject_cast<QMenu*>(child.data()); menu != nullptr) {
                    Hold(*menu);
                }
            };
            if (type == QEvent::ChildAdded) {
                QTimer::singleShot(0, this, hold);
            } else {
                hold();
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void PreferDialogFamily(const QString& family) {
    PreferredFamily() = family;
}

QFont DialogFont(bool bold) {
    QStringList families = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                            QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")};
    if (!PreferredFamily().isEmpty()) {
        families.prepend(PreferredFamily());
    }
    // Made from nothing but its families, not from the application's font,
    // which a desktop's theme may have made italic or spaced.
    QFont font(families);
    font.setStyleHint(QFont::SansSerif);
    // 8.25 points at 96 dpi; in pixels so that it follows the layout's scale.
    font.setPixelSize(11);
    font.setBold(bold);
    // Every property counts as set, so that none is taken from a theme's.
    font.setResolveMask(QFont::AllPropertiesResolved);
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

void PreferGameStyle() {
    if (qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE")) {
        qputenv("QT_STYLE_OVERRIDE", "Fusion");
    }
}

void Apply() {
    // The style Qt makes first, Fusion or the one the player named, goes
    // under the game's: taken over by it, it is no longer the application's
    // to delete when the game's replaces it. The application owns the game's.
    QApplication::setStyle(new GameStyle(QApplication::style()));
    QApplication::setPalette(Palette());
    QApplication::setFont(DialogFont());
    // The boards, the captions and the menus are laid out for Italian,
    // which reads left to right: -reverse mirrors nothing.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

QPalette Palette() {
    static const QPalette palette = LightPalette();
    return palette;
}

void Hold(QWidget& window) {
    window.setPalette(Palette());
    window.setFont(DialogFont());
}

void HoldMenus(QMenuBar& bar) {
    for (QMenu* menu : bar.findChildren<QMenu*>()) {
        Hold(*menu);
    }
    new MenuHolder(bar); // the bar owns it
}

} // namespace look
