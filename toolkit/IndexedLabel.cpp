#include "toolkit/IndexedLabel.h"

#include <QMouseEvent>

IndexedLabel::IndexedLabel(QWidget* parent, int index)
    : ColourBox(parent, Border::Single)
    , index_(index) {
    setMouseTracking(true);
}

void IndexedLabel::mousePressEvent(QMouseEvent* event) {
    // A press tells where the pointer is. While a popup menu was open the
    // labels heard of no move, so the press that follows its closing may be
    // the first news of the pointer on this label: it is a move onto it, as
    // it always comes before the click.
    emit MouseMove(index_);
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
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
