#include "toolkit/ColourBox.h"

#include "toolkit/AccessibleControls.h"
#include "toolkit/ScreenReaderBus.h"

#include <QPainter>
#include <QPalette>
#include <QTimer>
#include <QTransform>
#include <utility>

namespace {

// A one-device-pixel line on the outermost device pixels the box covers, at
// any scale. At 1.5 a box at x = 73 starts half-way through device pixel 109:
// a line drawn at its logical edge falls on pixel 109, outside the pixels Qt
// lets the box paint, and the cells lose their top and left sides. Edges
// snapped to whole device pixels, as Qt snaps the box itself, always show.
void DrawDeviceOutline(QPainter& painter, const QRect& box, const QColor& colour) {
    const QTransform toDevice = painter.deviceTransform();
    // Corners rounded one by one, as the raster engine rounds the box's fill.
    const QRectF exact = toDevice.mapRect(QRectF(box));
    const QRect device(QPoint(qRound(exact.left()), qRound(exact.top())),
                       QPoint(qRound(exact.right()) - 1, qRound(exact.bottom()) - 1));
    const QTransform toLogical = toDevice.inverted();
    // Whole device pixels mapped back: the engine rounds them onto themselves.
    const auto fill = [&](int x, int y, int width, int height) {
        painter.fillRect(toLogical.mapRect(QRectF(x, y, width, height)), colour);
    };
    fill(device.left(), device.top(), device.width(), 1);
    fill(device.left(), device.bottom(), device.width(), 1);
    fill(device.left(), device.top(), 1, device.height());
    fill(device.right(), device.top(), 1, device.height());
}

} // namespace

QColor ResolveColour(Colour colour, const QPalette& palette) {
    if (!IsSystemColour(colour)) {
        return {RedOf(colour), GreenOf(colour), BlueOf(colour)};
    }
    // A system colour names one colour whatever the state of the box: a
    // disabled text box, as the board's headers are, keeps the window
    // background. Qt hands a disabled widget its palette in the disabled
    // group, where the base is the form's grey; the active group holds the
    // colours the system names.
    const auto active = [&palette](QPalette::ColorRole role) {
        return palette.color(QPalette::Active, role);
    };
    switch (colour & 0xFFU) {
    case 0x05: // window background
        return active(QPalette::Base);
    case 0x08: // window text
    case 0x12: // button text
        return active(QPalette::WindowText);
    case 0x10: // button shadow
        return active(QPalette::Dark);
    case 0x11: // grey text
        return palette.color(QPalette::Disabled, QPalette::WindowText);
    case 0x14: // button highlight
        return active(QPalette::Light);
    case 0x0F: // button face
    default:
        return active(QPalette::Button);
    }
}

ColourBox::ColourBox(QWidget* parent, Border border)
    : QWidget(parent)
    , border_(border) {
    screenreader::WatchFocus();
    // Not marked opaque, though it paints every pixel: the region Qt keeps
    // of a window's opaque children, a couple of hundred boxes, costs more
    // to build at the first paint than the background under a box costs to
    // paint. The splash is (SetPicture): nothing under it is painted.
    accessible::Install();
}

void ColourBox::SetBackColour(Colour colour) {
    if (colour == back_) {
        return;
    }
    back_ = colour;
    update();
}

void ColourBox::SetCaption(const QString& caption) {
    if (caption == caption_) {
        return;
    }
    caption_ = caption;
    update();
}

void ColourBox::SetPicture(std::function<QPixmap()> fetchNormal, std::function<QPixmap()> fetchDoubled) {
    drawPicture_ = nullptr;
    picture_ = QPixmap();
    fetchPicture_ = std::move(fetchNormal);
    picture2x_ = QPixmap();
    fetchPicture2x_ = std::move(fetchDoubled);
    update();
}

void ColourBox::SetPicture(PictureDrawing draw) {
    picture_ = QPixmap();
    fetchPicture_ = nullptr;
    picture2x_ = QPixmap();
    fetchPicture2x_ = nullptr;
    drawPicture_ = std::move(draw);
    // It covers the window: Qt paints nothing it hides.
    setAttribute(Qt::WA_OpaquePaintEvent);
    update();
}

const QPixmap& ColourBox::Picture() {
    if (fetchPicture_) {
        picture_ = fetchPicture_();
        fetchPicture_ = nullptr;
    }
    return picture_;
}

const QPixmap& ColourBox::Picture2x() {
    if (fetchPicture2x_) {
        picture2x_ = fetchPicture2x_();
        fetchPicture2x_ = nullptr;
        if (!picture2x_.isNull()) {
            picture2x_.setDevicePixelRatio(2.0);
        }
    }
    return picture2x_;
}

void ColourBox::SetGreyCaption(bool grey) {
    greyCaption_ = grey;
    update();
}

ColourBox::Speech ColourBox::NameOnly(std::function<QString()> name) {
    return [name = std::move(name)](QAccessible::Text kind) {
        return kind == QAccessible::Name ? name() : QString();
    };
}

QString ColourBox::Spoken(QAccessible::Text kind) const {
    if (kind == QAccessible::Description && !news_.isEmpty()) {
        return news_;
    }
    return speech_ ? speech_(kind) : QString();
}

QString ColourBox::Reviewed() const {
    if (!speech_) {
        return {};
    }
    const QString name = speech_(QAccessible::Name);
    const QString state = speech_(QAccessible::Description);
    return state.isEmpty() ? name : name + QStringLiteral(", ") + state;
}

void ColourBox::SpeechChanged() {
    if (!screenreader::Listening()) {
        return;
    }
    if (arriving_) {
        // The focus is arriving and Qt tells it once this is over: the
        // reader then reads the description as it is then. What the box says
        // may go through other states before (the rules at work on the way
        // in), which are no news: it is told once, as it ends up.
        changedOnArrival_ = true;
    } else if (hasFocus()) {
        // The screen reader follows this box and would say the change:
        // what is news here is told, the rest waits until the focus leaves.
        heldBack_ = true;
    } else {
        // The box may have had the focus until now, and Qt tells the new
        // focus once the event under way is over.
        TellDescriptionLater();
    }
}

void ColourBox::TellDescription() {
    QString description = Spoken(QAccessible::Description);
    if (description == toldDescription_) {
        return;
    }
    toldDescription_ = std::move(description);
    screenreader::DescriptionChanged(*this, toldDescription_);
}

void ColourBox::TellDescriptionLater() {
    if (later_) {
        return;
    }
    later_ = true;
    QTimer::singleShot(0, this, [this] {
        later_ = false;
        if (hasFocus()) {
            heldBack_ = true; // back already
        } else {
            TellDescription();
        }
    });
}

bool ColourBox::Followed() const {
    return hasFocus() || (window()->focusWidget() == this && !window()->isActiveWindow());
}

void ColourBox::Tell(const QString& news) {
    if (!Followed() || news.isEmpty()) {
        return;
    }
    if (!screenreader::Listening() || !screenreader::ChangesCarryTheirText()) {
        // The description holds the news, for whoever reads it there.
        news_ = news;
        if (screenreader::Listening()) {
            toldDescription_ = news_;
            screenreader::DescriptionChanged(*this, news_);
        }
        return;
    }
    // Only the change carries the news. A reader that reads the description
    // meanwhile (as it takes the focus, however late) finds the box's own,
    // and then hears the news as a change from it: a reader may keep the text
    // it read as the focus came and say no change to that same text (Orca 48
    // does, and may take the focus without a word when it handles a key first).
    toldDescription_ = news;
    heldBack_ = true; // the box's own description, once the focus leaves
    screenreader::TellFocus(*this, news);
}

bool ColourBox::event(QEvent* event) {
    if (event->type() != QEvent::FocusIn) {
        return QWidget::event(event);
    }
    arriving_ = true;
    const bool handled = QWidget::event(event);
    arriving_ = false;
    if (std::exchange(changedOnArrival_, false)) {
        TellDescription();
    }
    return handled;
}

void ColourBox::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    const bool changed = !news_.isEmpty() || heldBack_;
    news_.clear();
    heldBack_ = false;
    if (changed && screenreader::Listening()) {
        TellDescriptionLater();
    }
}

QColor ColourBox::DisplayColour() const {
    return ResolveColour(back_, palette());
}

void ColourBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRect box = rect();
    painter.fillRect(box, DisplayColour());

    const int edge = border_ == Border::Sunken ? 2 : (border_ == Border::Single ? 1 : 0);
    const QRect inside = box.adjusted(edge, edge, -edge, -edge);

    if (!Picture().isNull()) {
        painter.save();
        painter.setClipRect(inside);
        const bool scaled = devicePixelRatioF() > 1.0 && !Picture2x().isNull();
        if (scaled) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
        }
        painter.drawPixmap(inside.topLeft(), scaled ? picture2x_ : picture_);
        painter.restore();
    } else if (drawPicture_) {
        painter.save();
        painter.setClipRect(inside);
        drawPicture_(painter, inside.topLeft());
        painter.restore();
    }

    if (!caption_.isEmpty()) {
        // The classic grey text of a disabled field stays readable on white.
        painter.setPen(greyCaption_ ? QColor(128, 128, 128)
                                    : palette().color(QPalette::Active, QPalette::WindowText));
        painter.drawText(inside, Qt::AlignCenter, caption_);
    }

    switch (border_) {
    case Border::None:
        break;
    case Border::Single:
        DrawDeviceOutline(painter, box, palette().color(QPalette::WindowText));
        break;
    case Border::Sunken: {
        const QPalette& colours = palette();
        const QRect outer = box.adjusted(0, 0, -1, -1);
        const QRect inner = box.adjusted(1, 1, -2, -2);
        painter.setPen(colours.color(QPalette::Dark));
        painter.drawLine(outer.topLeft(), outer.topRight());
        painter.drawLine(outer.topLeft(), outer.bottomLeft());
        painter.setPen(colours.color(QPalette::Light));
        painter.drawLine(outer.bottomLeft(), outer.bottomRight());
        painter.drawLine(outer.topRight(), outer.bottomRight());
        painter.setPen(colours.color(QPalette::Shadow));
        painter.drawLine(inner.topLeft(), inner.topRight());
        painter.drawLine(inner.topLeft(), inner.bottomLeft());
        painter.setPen(colours.color(QPalette::Midlight));
        painter.drawLine(inner.bottomLeft(), inner.bottomRight());
        painter.drawLine(inner.topRight(), inner.bottomRight());
        break;
    }
    }
}
