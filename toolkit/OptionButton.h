#pragma once

#include <QRadioButton>

// An option button that behaves like the game's windows expect:
//  - Click is raised when the option becomes selected, by the player or by
//    SetValue(true) from code, at once, inside the assignment; setting it to
//    false raises nothing;
//  - a click on an option already selected leaves it selected;
//  - the whole area of the option takes clicks, not only its circle and
//    caption;
//  - an option may stand alone (independent of the others) or in a group of
//    mutually exclusive options.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(const QString& caption, QWidget* parent, bool exclusive);

    void SetValue(bool value);

signals:
    void Click();

protected:
    void nextCheckState() override;
    [[nodiscard]] bool hitButton(const QPoint& pos) const override;
};
