/*
 * Draws an etched frame as a dark and a light rectangle one pixel apart, with the caption over a
 * gap in the top edge. The setters store their value and ask for a repaint; the caption's box is
 * worked out afresh at each paint.
 */
#include "toolkit/FrameBox.h"

#include <QAccessible>
#include <QPainter>
#include <utility>

FrameBox::FrameBox(QString caption, QWidget* parent)
    : QWidget(parent)
    , caption_(std::move(caption)) {}

void FrameBox::SetCaption(const QString& caption) {
    caption_ = caption;
    // A screen reader hears the caption as the frame's name (AccessibleControls.cpp).
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    update();
}

void FrameBox::SetCaptionFont(const QFont& font) {
    captionFont_ = font;
    update();
}

void FrameBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setFont(CaptionFont());
    const QFontMetrics metrics = painter.fontMetrics();
    // The edge runs through the middle of the caption.
    const int edge = metrics.height() / 2;
    // An outline drawn one pixel wide covers one more column than its width: in a 100 px frame the
    // dark one takes columns 0 to 98, the light one 1 to 99.
    const QRect outline = rect().adjusted(0, edge, -1, -1);
    const QPalette& colours = palette();
    painter.setPen(colours.color(QPalette::Dark));
    painter.drawRect(outline.adjusted(0, 0, -1, -1));
    painter.setPen(colours.color(QPalette::Light));
    painter.drawRect(outline.adjusted(1, 1, 0, 0));

    // An empty caption would still have a box 2 px wide and leave a gap in the edge.
    if (!caption_.isEmpty()) {
        const QRect captionBox = CaptionBox(metrics, caption_);
        painter.fillRect(captionBox, colours.color(QPalette::Window));
        painter.setPen(colours.color(QPalette::WindowText));
        painter.drawText(captionBox, Qt::AlignLeft | Qt::AlignVCenter, caption_);
    }
}
