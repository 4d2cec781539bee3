#include "toolkit/WindowKeys.h"

#include "toolkit/Cover.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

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

void OpenFirstMenu(QMenuBar& bar) {
    const QList<QAction*> menus = bar.actions();
    const auto first = std::find_if(menus.begin(), menus.end(), [](const QAction* menu) {
        return menu->isVisible() && menu->isEnabled();
    });
    if (first != menus.end()) {
        bar.setActiveAction(*first);
    }
}

} // namespace

void PrepareWindow(QWidget& window) {
    auto* returnKeys = new ReturnClicksButton(&window);
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        button->installEventFilter(returnKeys);
    }
    if (auto* bar = window.findChild<QMenuBar*>(); bar != nullptr) {
        auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window);
        QObject::connect(f10, &QShortcut::activated, bar, [bar] { OpenFirstMenu(*bar); });
    }
}

} // namespace keys
