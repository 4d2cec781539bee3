#include "ScreenReader.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QApplication>
#include <QTimerEvent>

namespace reader {
namespace {

QAccessibleActionInterface* Actions(QWidget& control) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(&control);
    return found != nullptr ? found->actionInterface() : nullptr;
}

} // namespace

QString PressAction() {
    return QAccessibleActionInterface::pressAction();
}

QString FocusAction() {
    return QAccessibleActionInterface::setFocusAction();
}

bool Offers(QWidget& control, const QString& action) {
    const QAccessibleActionInterface* actions = Actions(control);
    return actions != nullptr && actions->actionNames().contains(action);
}

void Perform(QWidget& control, const QString& action) {
    QAccessibleActionInterface* actions = Actions(control);
    if (actions == nullptr) {
        return;
    }
    actions->doAction(action);
    // A push button is pressed down now and clicks when Qt's animation timer
    // lets it up, a tenth of a second later: the soak fires that timer at
    // once, as the wait would, but without it.
    auto* button = qobject_cast<QAbstractButton*>(&control);
    if (button != nullptr && button->isDown()) {
        for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(button)) {
            QTimerEvent due(timer.timerId);
            QCoreApplication::sendEvent(button, &due);
        }
    }
    QApplication::processEvents();
}

} // namespace reader
