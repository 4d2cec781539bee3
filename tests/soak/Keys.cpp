/*
 * Works the windows by keyboard, as a player without a mouse would. A key goes to the open popup
 * if there is one, otherwise to the active visible window, and is dropped when there is neither.
 * Choose walks the menus with such keys, and LeaveMenus ends the menu mode so that the next key
 * reaches the window again.
 */
#include "Keys.h"

#include "testsupport/PlayerInput.h"
#include "toolkit/IndexedLabel.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace keyboard {
namespace {

QWidget* WindowForKeys() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return popup;
    }
    return WindowTakingKeys();
}

} // namespace

QWidget* WindowTakingKeys() {
    QWidget* window = QApplication::activeWindow();
    return window != nullptr && window->isVisible() ? window : nullptr;
}

// An open popup takes the keys before the window, so it is asked first; the popup itself is the
// answer when nothing inside it has the focus.
QWidget* Receiver() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return popup->focusWidget() != nullptr ? popup->focusWidget() : popup;
    }
    const QWidget* window = WindowTakingKeys();
    return window != nullptr ? QApplication::focusWidget() : nullptr;
}

const IndexedLabel* FocusedCell() {
    const auto* cell = qobject_cast<const IndexedLabel*>(Receiver());
    return cell != nullptr && cell->isEnabled() ? cell : nullptr;
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* window = WindowForKeys();
    if (window == nullptr) {
        return;
    }
    QTest::keyClick(window->windowHandle(), key, modifiers);
    QApplication::processEvents();
}

void PressAlt() {
    // QTest's press of Alt comes with the shortcut check the menu bar watches for.
    QWidget* window = WindowForKeys();
    if (window == nullptr) {
        return;
    }
    QTest::keyClick(window->windowHandle(), Qt::Key_Alt);
    QApplication::processEvents();
}

void BringToFront(QWidget& window) {
    if (window.isVisible()) {
        window.activateWindow();
        QApplication::processEvents();
    }
}

bool Choose(QMenu& menu, QAction& item) {
    Press(Qt::Key_F10);
    const auto* bar = qobject_cast<const QMenuBar*>(menu.parentWidget());
    // Limits the presses of Right to one per menu, so the search ends even if the wanted menu
    // never opens.
    const int menus = bar != nullptr ? static_cast<int>(bar->actions().size()) : 1;
    for (int k = 0; k < menus && QApplication::activePopupWidget() != nullptr &&
                    QApplication::activePopupWidget() != &menu;
         ++k) {
        Press(Qt::Key_Right);
    }
    bool triggered = false;
    if (QApplication::activePopupWidget() == &menu) {
        const int items = static_cast<int>(menu.actions().size());
        for (int k = 0; k <= items && menu.activeAction() != &item; ++k) {
            Press(Qt::Key_Down);
        }
        // Read before the key is pressed, because Return closes the menu and may change the item's
        // state.
        triggered = menu.activeAction() == &item && item.isEnabled();
        Press(menu.activeAction() == &item ? Qt::Key_Return : Qt::Key_Escape);
    }
    LeaveMenus();
    return triggered;
}

void LeaveMenus() {
    input::CloseOpenMenus();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
            // Escape ends the keyboard mode; a second one if the first only closed a menu.
            for (int k = 0; k < 2 && (bar->hasFocus() || bar->activeAction() != nullptr); ++k) {
                // Sent to the bar itself, as the active window may be another one.
                QTest::keyClick(bar, Qt::Key_Escape);
                input::CloseOpenMenus();
            }
        }
    }
    QApplication::processEvents();
}

} // namespace keyboard
