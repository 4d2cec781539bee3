#include "toolkit/OptionButton.h"

#include "toolkit/AccessibleControls.h"

OptionButton::OptionButton(const QString& caption, QWidget* parent, bool exclusive)
    : QRadioButton(caption, parent) {
    setAutoExclusive(exclusive);
    accessible::Install();
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (on) {
            emit Click();
        }
    });
}

void OptionButton::SetValue(bool value) {
    if (value || !autoExclusive()) {
        setChecked(value);
        return;
    }
    // Qt refuses to clear the checked member of an exclusive group.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

void OptionButton::nextCheckState() {
    // A click selects; it never clears a selected option.
    if (!isChecked()) {
        setChecked(true);
    }
}

bool OptionButton::hitButton(const QPoint& pos) const {
    // Qt's radio button answers only over its circle and caption; a click
    // anywhere beside a ship's name is meant for that ship.
    return rect().contains(pos);
}
