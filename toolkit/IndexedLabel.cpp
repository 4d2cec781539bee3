#include "toolkit/IndexedLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

IndexedLabel::IndexedLabel(QWidget* parent, int index)
    : ColourBox(parent, Border::Single)
    , index_(index) {
    setMouseTracking(true);
    // The board decides which one cell is its Tab stop.
    setFocusPolicy(Qt::NoFocus);
}

void IndexedLabel::Activate() {
    emit MouseMove(index_);
    emit Click(index_);
}

void IndexedLabel::TakeFocus(bool fromKeyboard) {
    if (hasFocus()) {
        if (fromKeyboard && !keyboardFocus_) {
            ShowFocusMark();
        }
        return;
    }
    keyboardFocus_ = fromKeyboard;
    setFocus(fromKeyboard ? Qt::TabFocusReason : Qt::OtherFocusReason);
}

void IndexedLabel::ShowFocusMark() {
    keyboardFocus_ = true;
    update();
    emit FocusArrived(index_);
}

void IndexedLabel::mousePressEvent(QMouseEvent* event) {
    // A press tells where the pointer is. While a popup menu was open the
    // labels heard of no move, so the press that follows its closing may be
    // the first news of the pointer on this label: it is a move onto it, as
    // it always comes before the click.
    emit MouseMove(index_);
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
    if (pressed_ && pointerPressed_) {
        pointerPressed_(index_);
    }
}

void IndexedLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) {
        emit Click(index_);
    }
}

void IndexedLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click is one click: the second press raises no second Click,
    // so a quick player does not fire twice at the same cell.
    pressed_ = false;
    event->accept();
}

void IndexedLabel::mouseMoveEvent(QMouseEvent* event) {
    // While a button is held Qt keeps sending moves to the pressed label even
    // outside it; only moves over the label itself belong to it.
    if (rect().contains(event->position().toPoint())) {
        emit MouseMove(index_);
    }
}

void IndexedLabel::enterEvent(QEnterEvent* event) {
    // Entering a label is a move onto it: a quick sweep may bring no move
    // event of its own before the pointer has left again.
    ColourBox::enterEvent(event);
    emit MouseMove(index_);
}

void IndexedLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        Step(-1, 0);
        break;
    case Qt::Key_Right:
        Step(1, 0);
        break;
    case Qt::Key_Up:
        Step(0, -1);
        break;
    case Qt::Key_Down:
        Step(0, 1);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held key is one press: no volley of shots at one cell.
        if (!event->isAutoRepeat()) {
            if (!keyboardFocus_) {
                keyboardFocus_ = true;
                update();
            }
            Activate();
        }
        break;
    default:
        ColourBox::keyPressEvent(event);
        return;
    }
    event->accept();
}

void IndexedLabel::focusInEvent(QFocusEvent* event) {
    ColourBox::focusInEvent(event);
    // The focus that comes with the Tab key, or from a neighbour's arrow, is
    // the player's: it moves onto the cell. Focus handed on because another
    // control went away is silent until the player presses a key.
    const bool tabKey =
        (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) &&
        window()->testAttribute(Qt::WA_KeyboardFocusChange);
    if (keyboardFocus_ || tabKey) {
        ShowFocusMark();
    }
}

void IndexedLabel::focusOutEvent(QFocusEvent* event) {
    ColourBox::focusOutEvent(event);
    if (keyboardFocus_) {
        keyboardFocus_ = false;
        update();
    }
}

void IndexedLabel::paintEvent(QPaintEvent* event) {
    ColourBox::paintEvent(event);
    if (!ShowsFocusMark()) {
        return;
    }
    // Black dashes on white, two pixels wide inside the border: they show on
    // every colour a cell can take.
    QPainter painter(this);
    const QRectF mark = QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawRect(mark);
    QPen dashes(Qt::black, 2, Qt::CustomDashLine, Qt::FlatCap);
    dashes.setDashPattern({1.5, 1.5});
    painter.setPen(dashes);
    painter.drawRect(mark);
}
