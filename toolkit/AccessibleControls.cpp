#include "toolkit/AccessibleControls.h"

#include "toolkit/ColourBox.h"
#include "toolkit/Cover.h"
#include "toolkit/FrameBox.h"
#include "toolkit/IndexedLabel.h"
#include "toolkit/OptionButton.h"

#include <QAccessibleWidget>
#include <QPushButton>

namespace accessible {
namespace {

// Hidden controls are neither visible nor showing; covered ones are there
// but not showing, like controls scrolled out of view.
void AddPresence(QAccessible::State& state, const QWidget& widget) {
    if (!widget.isVisible()) {
        state.invisible = true;
        state.offscreen = true;
    }
    if (Cover::IsCovered(widget)) {
        state.offscreen = true;
    }
}

bool Reachable(const QWidget& widget) {
    return widget.isVisible() && widget.isEnabled() && !Cover::IsCovered(widget);
}

// A press may open a message box, whose modal loop would hold the screen
// reader's call until the box closes: the call returns at once and the press
// follows from the event loop, if the control can still be pressed then.
template <typename Widget, typename Press> void PressLater(Widget* widget, Press press) {
    QMetaObject::invokeMethod(
        widget,
        [widget, press] {
            if (Reachable(*widget)) {
                press(*widget);
            }
        },
        Qt::QueuedConnection);
}

// Pictures, headers, status squares, strips and the splash.
class BoxInterface : public QAccessibleWidget {
public:
    explicit BoxInterface(ColourBox* box, QAccessible::Role role)
        : QAccessibleWidget(box, role) {}

    // A name or description given to the box comes first; else what its
    // speech words when asked.
    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        const bool given = (kind == QAccessible::Name && !widget()->accessibleName().isEmpty()) ||
                           (kind == QAccessible::Description && !widget()->accessibleDescription().isEmpty());
        if (!given) {
            if (QString spoken = Box().Spoken(kind); !spoken.isEmpty()) {
                return spoken;
            }
        }
        return QAccessibleWidget::text(kind);
    }

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        AddPresence(state, *widget());
        return state;
    }

protected:
    [[nodiscard]] const ColourBox& Box() const { return *static_cast<const ColourBox*>(widget()); }
};

// A cell: a button named by its column and row, its state as description.
// Its text, what a screen reader's review of the window reads (which reads
// neither descriptions nor states), is its name and its state: "Colonna 1,
// riga D, Fregata". The text does not change as the news is told, and no
// change of it is sent: it is read when asked for, and the focus arriving on
// the cell says what it said before.
class CellInterface final : public BoxInterface, public QAccessibleTextInterface {
public:
    explicit CellInterface(IndexedLabel* cell)
        : BoxInterface(cell, QAccessible::Button) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return BoxInterface::interface_cast(type);
    }

    [[nodiscard]] QString text(QAccessible::Text kind) const override { return BoxInterface::text(kind); }

    // The text interface: one line, read whole; no caret, no selection.
    [[nodiscard]] QString text(int startOffset, int endOffset) const override {
        return Reviewed().mid(startOffset, endOffset - startOffset);
    }
    [[nodiscard]] int characterCount() const override { return static_cast<int>(Reviewed().size()); }
    // Every character lies on the cell: the review finds the whole text on
    // the cell's line.
    [[nodiscard]] QRect characterRect(int /*offset*/) const override { return rect(); }
    [[nodiscard]] int offsetAtPoint(const QPoint& point) const override {
        return rect().contains(point) ? 0 : -1;
    }
    [[nodiscard]] int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    [[nodiscard]] int selectionCount() const override { return 0; }
    void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    [[nodiscard]] QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = offset;
        *endOffset = offset;
        return {};
    }

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = BoxInterface::state();
        state.focusable = Reachable(*widget());
        return state;
    }

    [[nodiscard]] QStringList actionNames() const override {
        if (!Reachable(*widget())) {
            return {};
        }
        return {pressAction(), setFocusAction()};
    }

    void doAction(const QString& action) override {
        if (!Reachable(*widget())) {
            return;
        }
        auto* cell = static_cast<IndexedLabel*>(widget());
        if (action == pressAction()) {
            PressLater(cell, [](IndexedLabel& pressed) {
                pressed.Activate();
            });
        } else if (action == setFocusAction()) {
            cell->Step(0, 0);
        }
    }

private:
    [[nodiscard]] QString Reviewed() const { return Box().Reviewed(); }
};

// An option button (a radio button, checked or not) or a push button: named
// by its caption, pressed as it is clicked; covered by the splash it is not
// showing and cannot be pressed, as it cannot be clicked.
class ButtonInterface final : public QAccessibleWidget {
public:
    ButtonInterface(QAbstractButton* button, QAccessible::Role role)
        : QAccessibleWidget(button, role) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return Button().text();
        }
        return QAccessibleWidget::text(kind);
    }

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (role() == QAccessible::RadioButton) {
            state.checkable = true;
            state.checked = Button().isChecked();
        }
        if (const auto* push = qobject_cast<const QPushButton*>(widget()); push != nullptr) {
            state.defaultButton = push->isDefault();
        }
        state.focusable = Reachable(Button()) && Button().focusPolicy() != Qt::NoFocus;
        AddPresence(state, Button());
        return state;
    }

    [[nodiscard]] QStringList actionNames() const override {
        if (!Reachable(Button())) {
            return {};
        }
        return {pressAction(), setFocusAction()};
    }

    void doAction(const QString& action) override {
        if (!Reachable(Button())) {
            return;
        }
        if (action == pressAction()) {
            PressLater(&Button(), [](QAbstractButton& pressed) {
                pressed.click();
            });
        } else if (action == setFocusAction()) {
            Button().setFocus(Qt::OtherFocusReason);
        }
    }

private:
    [[nodiscard]] QAbstractButton& Button() const { return *static_cast<QAbstractButton*>(widget()); }
};

// A frame: a group named by its caption, not showing while covered.
class FrameInterface final : public QAccessibleWidget {
public:
    explicit FrameInterface(FrameBox* frame)
        : QAccessibleWidget(frame, QAccessible::Grouping) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<FrameBox*>(widget())->Caption().trimmed();
        }
        return QAccessibleWidget::text(kind);
    }

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        AddPresence(state, *widget());
        return state;
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String("FrameBox")) {
        return new FrameInterface(static_cast<FrameBox*>(object));
    }
    // A game window that is a plain widget is still a window, not a filler.
    if (className == QLatin1String("QWidget") && object->isWidgetType() &&
        static_cast<QWidget*>(object)->isWindow()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    if (className == QLatin1String("QPushButton")) {
        return new ButtonInterface(static_cast<QPushButton*>(object), QAccessible::Button);
    }
    if (className == QLatin1String("IndexedLabel")) {
        return new CellInterface(static_cast<IndexedLabel*>(object));
    }
    if (className == QLatin1String("OptionButton")) {
        return new ButtonInterface(static_cast<OptionButton*>(object), QAccessible::RadioButton);
    }
    if (className == QLatin1String("ColourBox")) {
        auto* box = static_cast<ColourBox*>(object);
        return new BoxInterface(box, box->HasPicture() ? QAccessible::Graphic : QAccessible::StaticText);
    }
    return nullptr;
}

} // namespace

void Install() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    static_cast<void>(installed);
}

} // namespace accessible
