#pragma once

#include <QString>

class QWidget;

// A screen reader's actions on a control, through Qt's accessibility as
// assistive technology asks for them: the control's interface, its actions
// and doAction. They work without an assistive technology listening.
namespace reader {

QString PressAction();
QString FocusAction();

// Whether the screen reader offers the action on the control now.
bool Offers(QWidget& control, const QString& action);
// Performs the action; nothing if the control has no such action. Qt
// animates a push button's press: this returns once its click came.
void Perform(QWidget& control, const QString& action);

} // namespace reader
