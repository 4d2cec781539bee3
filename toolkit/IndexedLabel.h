#pragma once

#include "toolkit/ColourBox.h"

#include <functional>
#include <utility>

// A member of a control array of labels: Click and MouseMove carry the
// label's index. A click is a left press and release inside the label; a
// move is reported while the pointer is over the label, with or without a
// pressed button, and on every press, so a click always follows a move onto
// its label.
//
// From the keyboard a label is the board's focus cell: the focus arriving on
// it from the keyboard is a move onto it (FocusArrived), Space, Return and
// Enter are a press and release on it, and the arrow keys ask for the
// neighbour cell (Step).
// While the keyboard moves the focus the label draws a focus mark; the pointer
// never gives it focus, so a game played with the pointer looks the same.
class IndexedLabel : public ColourBox {
    Q_OBJECT
public:
    IndexedLabel(QWidget* parent, int index);
    [[nodiscard]] int Index() const { return index_; }

    // The pointer's press and release on the label: MouseMove, then Click.
    void Activate();
    // Takes the focus; a move onto the label and the mark follow when the
    // keyboard is in use.
    void TakeFocus(bool fromKeyboard);
    [[nodiscard]] bool ShowsFocusMark() const { return hasFocus() && keyboardFocus_; }

    // Who moves the focus cell: told of an arrow key on the label, or of a
    // screen reader's request for the focus (no step). A call rather than a
    // signal, which each of a hundred labels would have to connect.
    using StepHandler = std::function<void(int index, int columnStep, int rowStep)>;
    void OnStep(StepHandler handler) { step_ = std::move(handler); }
    void Step(int columnStep, int rowStep) const {
        if (step_) {
            step_(index_, columnStep, rowStep);
        }
    }
    // Told of a left press of the pointer, after its move onto the label:
    // the keyboard's focus cell goes where the pointer aims.
    void OnPressed(std::function<void(int index)> handler) { pointerPressed_ = std::move(handler); }

signals:
    void Click(int index);
    void MouseMove(int index);
    // The keyboard's focus has come onto the label: a move onto it.
    void FocusArrived(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowFocusMark();

    int index_;
    StepHandler step_;
    std::function<void(int index)> pointerPressed_;
    bool pressed_ = false;
    bool keyboardFocus_ = false;
};
