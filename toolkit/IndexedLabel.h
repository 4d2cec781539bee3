#pragma once

#include "toolkit/ColourBox.h"

// A member of a control array of labels: Click and MouseMove carry the
// label's index. A click is a left press and release inside the label; a
// move is reported while the pointer is over the label, with or without a
// pressed button, and on every press, so a click always follows a move onto
// its label.
class IndexedLabel : public ColourBox {
    Q_OBJECT
public:
    IndexedLabel(QWidget* parent, int index);
    [[nodiscard]] int Index() const { return index_; }

signals:
    void Click(int index);
    void MouseMove(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    int index_;
    bool pressed_ = false;
};
