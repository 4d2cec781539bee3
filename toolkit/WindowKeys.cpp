#include "toolkit/WindowKeys.h"

#include "toolkit/Cover.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

namespace keys {
namespace {

// Return and Enter on a focused push button are Space: a click.
class ReturnClicksButton final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            key->modifiers() != Qt::NoModifier) {
            return false;
        }
        auto* button = static_cast<QPushButton*>(watched);
        if (!key->isAutoRepeat() && button->isEnabled() && button->isVisible() &&
            !Cover::IsCovered(*button)) {
            button->click();
        }
        return true;
    }
};

// F10 is Alt, then Down: the menu bar takes the keyboard as it does for Alt
// and opens its first menu from there, so the focus goes into the menu and a
// screen reader follows it. (Making the menu the active action instead opens
// it as a pointer would, with the focus left behind on the window.)
void OpenFirstMenu(QMenuBar& bar) {
    QWidget* focus = QApplication::focusWidget();
    QWidget& target = focus != nullptr ? *focus : *bar.window();
    QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(&target, &altDown);
    QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(&target, &altUp);
    QKeyEvent open(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&bar, &open);
}

// F10 on an open menu closes the menus and gives the keys back to the
// window, as desktop menus do: the menu has the keyboard, so the window's own
// F10 never hears it.
class F10ClosesMenus final : public QObject {
public:
    explicit F10ClosesMenus(QMenuBar& bar)
        : QObject(&bar)
        , bar_(bar) {}

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F10) {
            return false;
        }
        while (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
        // Escape takes the menu bar out of its keyboard mode, and the focus
        // back to the control that had it.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&bar_, &escape);
        return true;
    }

private:
    QMenuBar& bar_;
};

} // namespace

void PrepareWindow(QWidget& window) {
    auto* returnKeys = new ReturnClicksButton(&window);
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        button->installEventFilter(returnKeys);
    }
    if (auto* bar = window.findChild<QMenuBar*>(); bar != nullptr) {
        auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window);
        QObject::connect(f10, &QShortcut::activated, bar, [bar] { OpenFirstMenu(*bar); });
        auto* closer = new F10ClosesMenus(*bar);
        for (QMenu* menu : bar->findChildren<QMenu*>()) {
            menu->installEventFilter(closer);
        }
    }
}

} // namespace keys
