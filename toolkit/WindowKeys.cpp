#include "toolkit/WindowKeys.h"

#include "toolkit/Cover.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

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

// Tells a screen reader that the control has the focus: the one that had it
// before a menu opened, which Qt does not tell again when the menu closes.
void TellFocus(QObject& control) {
    QAccessibleEvent focus(&control, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

// The menus of the bar, opened from the keys: F10 opens the first one, Right
// and Left the next and the one before; Escape or F10 closes them and gives
// the keys back to the window, as desktop menus do (Qt's Escape goes back to
// the menu bar, which keeps the keys until a second Escape, saying nothing).
//
// A menu opened so has no item current yet: the menu itself takes the screen
// reader's focus, so that its name is said ("File", and what it holds if it
// holds nothing to choose), and Down goes to its first item. (Qt opens a
// menu from the keys with its first item current, and a screen reader says
// that item alone.) The control that had the focus keeps it meanwhile, and
// is told again when the menus are gone.
class MenuKeys final : public QObject {
public:
    explicit MenuKeys(QMenuBar& bar)
        : QObject(&bar)
        , bar_(bar) {}

    void Open(QAction* menu) {
        if (menu != nullptr) {
            bar_.setActiveAction(menu);
        }
    }

    [[nodiscard]] QAction* FirstMenu() const { return Neighbour(nullptr, 1); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A menu being destroyed is a menu no longer, and still hides.
        auto* menu = qobject_cast<QMenu*>(watched);
        if (menu == nullptr) {
            return false;
        }
        switch (event->type()) {
        case QEvent::Show:
            // After the show the bar may still make an item current (Alt, then Down).
            QTimer::singleShot(0, menu, [menu] {
                if (menu->isVisible() && menu->activeAction() == nullptr) {
                    TellFocus(*menu);
                }
            });
            return false;
        case QEvent::Hide:
            TellFocusBackLater();
            return false;
        case QEvent::KeyPress:
            return Key(*menu, static_cast<QKeyEvent*>(event)->key());
        default:
            return false;
        }
    }

private:
    bool Key(QMenu& menu, int key) {
        switch (key) {
        case Qt::Key_F10:
        case Qt::Key_Escape:
            while (QWidget* popup = QApplication::activePopupWidget()) {
                popup->close();
            }
            // Takes the menu bar out of its keyboard mode (Alt), if it is in it.
            {
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(&bar_, &escape);
            }
            return true;
        case Qt::Key_Right:
        case Qt::Key_Left:
            Open(Neighbour(menu.menuAction(), key == Qt::Key_Right ? 1 : -1));
            return true;
        default:
            return false;
        }
    }

    // The next menu of the bar that can open, round the ends; from none, the first.
    [[nodiscard]] QAction* Neighbour(const QAction* from, int step) const {
        const QList<QAction*> menus = bar_.actions();
        const auto count = static_cast<int>(menus.size());
        const int start = from != nullptr ? static_cast<int>(menus.indexOf(from)) : -1;
        for (int k = 1; k <= count; ++k) {
            QAction* candidate = menus.at(((start + step * k) % count + count) % count);
            if (candidate->menu() != nullptr && candidate->isEnabled() && candidate->isVisible()) {
                return candidate;
            }
        }
        return nullptr;
    }

    // Once the menus are gone, unless what was chosen in them moved the focus.
    void TellFocusBackLater() {
        QPointer<QWidget> focus = QApplication::focusWidget();
        QTimer::singleShot(0, &bar_, [focus] {
            if (!focus.isNull() && focus == QApplication::focusWidget() &&
                QApplication::activePopupWidget() == nullptr && focus->isVisible()) {
                TellFocus(*focus);
            }
        });
    }

    QMenuBar& bar_;
};

} // namespace

void PrepareWindow(QWidget& window) {
    auto* returnKeys = new ReturnClicksButton(&window);
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        button->installEventFilter(returnKeys);
    }
    if (auto* bar = window.findChild<QMenuBar*>(); bar != nullptr) {
        auto* menuKeys = new MenuKeys(*bar);
        auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window);
        QObject::connect(f10, &QShortcut::activated, bar, [menuKeys] {
            menuKeys->Open(menuKeys->FirstMenu());
        });
        for (QMenu* menu : bar->findChildren<QMenu*>()) {
            // The open menu tells its name, as its title in the bar does.
            if (menu->accessibleName().isEmpty()) {
                menu->setAccessibleName(menu->title());
            }
            menu->installEventFilter(menuKeys);
        }
    }
}

} // namespace keys
