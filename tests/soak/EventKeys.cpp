// The player's steps and nonsense from the keyboard and a screen reader: Tab
// and the arrows to the control or cell wanted, Space, Return and Enter on it,
// the menus walked by F10 and Alt, the screen reader's press and focus. The
// keys go where the focus is, so the cell a key clicks is read off the focus
// before the key is fed.
#include "EventChooser.h"
#include "Keys.h"
#include "Names.h"
#include "ScreenReader.h"
#include "computer/Form2.h"
#include "toolkit/IndexedLabel.h"
#include "toolkit/OptionButton.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <array>

namespace {

// Unstuck counts up to this many events for the keys or the screen reader; the next one goes to
// the pointer.
constexpr int StuckLimit = 40;

// Of the modifiers Shift alone is named, and a key without a case of its own appears as its
// number.
std::string KeyName(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    std::string name = (modifiers & Qt::ShiftModifier) != 0 ? "Shift+" : "";
    switch (key) {
    case Qt::Key_Tab:
        return name + "Tab";
    case Qt::Key_Left:
        return name + "Left";
    case Qt::Key_Right:
        return name + "Right";
    case Qt::Key_Up:
        return name + "Up";
    case Qt::Key_Down:
        return name + "Down";
    case Qt::Key_Space:
        return name + "Space";
    case Qt::Key_Return:
        return name + "Return";
    case Qt::Key_Enter:
        return name + "Enter";
    case Qt::Key_Escape:
        return name + "Escape";
    case Qt::Key_F10:
        return name + "F10";
    case Qt::Key_Alt:
        return name + "Alt";
    default:
        return name + "key " + std::to_string(static_cast<int>(key));
    }
}

// Tells Key whether a press counts as a click on the focused cell. A press with a modifier does
// not, so no cell is recorded for it.
bool Clicks(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    return modifiers == Qt::NoModifier &&
           (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter);
}

} // namespace

// One roll is laid against the shares end to end. With keys at 0.15 and reader at 0.75, a roll of
// 0.10 gives the keyboard, 0.50 the screen reader and 0.95 the pointer. A pointer style spends no
// draw here.
Hand EventChooser::NextHand() {
    if (style_.input == PlayStyle::Input::Pointer) {
        return Hand::Pointer;
    }
    const double roll = dice_.Real(0.0, 1.0);
    if (roll < style_.keys) {
        return Hand::Keyboard;
    }
    return roll < style_.keys + style_.reader ? Hand::ScreenReader : Hand::Pointer;
}

// Bounds the wandering of Tab, which goes backwards at times and may take long to arrive. The
// first 40 calls keep the hand, the 41st returns the pointer and starts the count again. The step
// methods set the count to 0 when they reach their target; a pointer event leaves it as it is.
Hand EventChooser::Unstuck(Hand hand) {
    if (hand == Hand::Pointer) {
        return hand;
    }
    if (++stuck_ > StuckLimit) {
        stuck_ = 0;
        return Hand::Pointer;
    }
    return hand;
}

// Knows the item by its address, not its text. The answer holds for the moment of planning, so it
// has to be taken before the event is fed; -1 says that no ship is picked up.
int EventChooser::MovedShip(const QMenu& menu, const QAction& item) const {
    const Form1& form1 = *session_.form1;
    if (&menu != &form1.MoveShipMenu()) {
        return -1;
    }
    for (int ship = 0; ship < FleetSize; ++ship) {
        // The menu opens until "Ok", and its Click enables the items of the placed ships only.
        if (&item == &form1.MoveShipItem(ship)) {
            return menu.menuAction()->isEnabled() && form1.Rules().PlacedShip(ship).placed ? ship : -1;
        }
    }
    return -1;
}

// The description and the facts are taken from the focus now, while the key is pressed later by
// feed. Nothing may move the focus in between, or the facts would name the wrong cell.
PlannedEvent EventChooser::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
    PlannedEvent event{"key " + KeyName(key, modifiers),
                       [key, modifiers] {
                           keyboard::Press(key, modifiers);
                           // A key can open a menu, and an open menu would take the keys of the
                           // next event.
                           keyboard::LeaveMenus();
                       },
                       {},
                       Hand::Keyboard};
    const QWidget* at = keyboard::Receiver();
    if (at == nullptr) {
        event.description += " (no window takes keys)";
        return event;
    }
    const bool playerWindow = at->window() == static_cast<QWidget*>(session_.form1);
    const std::string window = playerWindow ? "player " : "computer ";
    // Cells are tried before buttons and the menu bar; a receiver that is none of these is
    // described by its window alone.
    if (const auto* cell = qobject_cast<const IndexedLabel*>(at)) {
        event.description += " on " + window + CellName(cell->Index());
        // A disabled cell takes no click, so the rules must not be told of one.
        if (Clicks(key, modifiers) && cell->isEnabled()) {
            (playerWindow ? event.facts.playerCell : event.facts.computerCell) =
                static_cast<CellIndex>(cell->Index());
        }
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(at)) {
        event.description += " on \"" + button->text().toStdString() + "\"";
    } else if (qobject_cast<const QMenuBar*>(at) != nullptr) {
        event.description += " on the menu bar";
    } else {
        event.description += " in the " + window + "window";
    }
    return event;
}

// The event holds a reference to the window, which must still exist when the event is fed. It
// carries the window manager's hand, as no key of the game is pressed.
PlannedEvent EventChooser::BringToFront(QWidget& window, const std::string& windowName) {
    return {"bring the " + windowName + " window to the front",
            [&window] {
                keyboard::BringToFront(window);
            },
            {},
            Hand::WindowManager};
}

// Gives the next single event on the way to the control, or nothing once the focus is there. The
// caller asks again for each event, so the way is worked out afresh from wherever the focus has
// gone. The window comes first, because keys go to the window that takes them.
std::optional<PlannedEvent> EventChooser::KeysTowardControl(QWidget& control, const std::string& what) {
    QWidget& window = *control.window();
    if (keyboard::WindowTakingKeys() != &window) {
        return BringToFront(window, &window == session_.form1 ? "player" : "computer");
    }
    const QWidget* at = keyboard::Receiver();
    if (at == &control) {
        return std::nullopt;
    }
    // Of the orientation options only the checked one is a Tab stop: the
    // arrows pick the other.
    const Form1& form1 = *session_.form1;
    const QWidget* across = &form1.HorizontalOption();
    const QWidget* down = &form1.VerticalOption();
    // Tab would pass the unchecked option by. Down leads from the horizontal option to the
    // vertical one, and Up leads back.
    if ((at == across && &control == down) || (at == down && &control == across)) {
        PlannedEvent arrow = Key(&control == down ? Qt::Key_Down : Qt::Key_Up);
        arrow.description += ", for " + what;
        return arrow;
    }
    // Three presses in ten go backwards, so both directions are tried; on average ten presses gain
    // four stops.
    PlannedEvent tab = dice_.Chance(0.7) ? Key(Qt::Key_Tab) : Key(Qt::Key_Tab, Qt::ShiftModifier);
    tab.description += ", for " + what;
    return tab;
}

// Works like KeysTowardControl, one event at a time: first the window, then Tab until some cell of
// its board has the focus, then one arrow for each cell of distance.
std::optional<PlannedEvent> EventChooser::KeysTowardCell(QWidget& window, int cell) {
    if (keyboard::WindowTakingKeys() != &window) {
        return BringToFront(window, &window == session_.form1 ? "player" : "computer");
    }
    const IndexedLabel* at = keyboard::FocusedCell();
    if (at == nullptr || at->window() != &window) {
        PlannedEvent tab = dice_.Chance(0.7) ? Key(Qt::Key_Tab) : Key(Qt::Key_Tab, Qt::ShiftModifier);
        tab.description += ", for the board";
        return tab;
    }
    if (at->Index() == cell) {
        return std::nullopt;
    }
    const CellSplit from = SplitCellIndex(at->Index());
    const CellSplit to = SplitCellIndex(cell);
    // A coin chooses the axis while row and column both differ. From 37 (G4) to 50 (J5) one Right
    // and three Down are needed, in random order. Once one of them matches, the other axis is
    // used, so an arrow does not lead away from the cell.
    const bool alongRow = from.row == to.row || (from.column != to.column && dice_.Chance(0.5));
    const Qt::Key across = to.column > from.column ? Qt::Key_Right : Qt::Key_Left;
    const Qt::Key down = to.row > from.row ? Qt::Key_Down : Qt::Key_Up;
    const Qt::Key arrow = alongRow ? across : down;
    PlannedEvent step = Key(arrow);
    step.description += ", for " + CellName(cell);
    return step;
}

// The action is performed even when the control does not offer it, and the description then says
// so. A cell is recorded for a press that is offered; a focus, or a press that is not offered,
// leaves the facts empty.
PlannedEvent EventChooser::ReaderAction(QWidget& control, bool press, const std::string& what) const {
    const QString action = press ? reader::PressAction() : reader::FocusAction();
    const bool offered = reader::Offers(control, action);
    PlannedEvent event{std::string("screen reader: ") + (press ? "press " : "focus ") + what +
                           (offered ? "" : " (not offered)"),
                       [&control, action] {
                           reader::Perform(control, action);
                       },
                       {},
                       Hand::ScreenReader};
    if (const auto* cell = qobject_cast<const IndexedLabel*>(&control); cell != nullptr && press && offered) {
        const bool playerWindow = cell->window() == static_cast<QWidget*>(session_.form1);
        (playerWindow ? event.facts.playerCell : event.facts.computerCell) =
            static_cast<CellIndex>(cell->Index());
    }
    return event;
}

// With the keys this returns the events of the way first and the press itself at the end. The
// screen reader and the pointer address the control directly and need no way. The window manager's
// hand is handled as the pointer.
PlannedEvent EventChooser::PressControl(Hand hand, QWidget& control, const std::string& what) {
    const bool option = qobject_cast<const OptionButton*>(&control) != nullptr;
    switch (hand) {
    case Hand::Keyboard: {
        if (std::optional<PlannedEvent> toward = KeysTowardControl(control, what)) {
            return *toward;
        }
        // The focus has arrived, so the step counts as done and the next one starts with a full
        // allowance.
        stuck_ = 0;
        // Space is a click for every button; Return and Enter for push buttons only.
        static constexpr std::array<Qt::Key, 3> clicks = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
        return Key(option ? Qt::Key_Space : clicks.at(static_cast<std::size_t>(dice_.Between(0, 2))));
    }
    case Hand::ScreenReader:
        stuck_ = 0;
        return ReaderAction(control, true, what);
    case Hand::Pointer:
    case Hand::WindowManager:
        break;
    }
    return option ? ClickOption(control, what) : ClickWidget(control, what);
}

PlannedEvent EventChooser::PointAtPlayerCell(Hand hand, int cell) {
    Form1& form1 = *session_.form1;
    switch (hand) {
    case Hand::Keyboard:
        if (std::optional<PlannedEvent> toward = KeysTowardCell(form1, cell)) {
            return *toward;
        }
        // The focus is on the cell already, so DropOnPlayerCell finds no way left to go and gives
        // the click at once.
        return DropOnPlayerCell(hand, cell);
    case Hand::ScreenReader:
        // The screen reader's focus on the cell is the keys' arrival there.
        return ReaderAction(form1.PlayerCell(static_cast<CellIndex>(cell)), false,
                            "player " + CellName(cell));
    case Hand::Pointer:
    case Hand::WindowManager:
        break;
    }
    return MoveOntoPlayerCell(cell);
}

// The returned event may still be a Tab, an arrow or a window change. The caller tells by
// facts.playerCell, which a click with Space, Return or Enter on an enabled cell sets.
PlannedEvent EventChooser::DropOnPlayerCell(Hand hand, int cell) {
    Form1& form1 = *session_.form1;
    switch (hand) {
    case Hand::Keyboard: {
        if (std::optional<PlannedEvent> toward = KeysTowardCell(form1, cell)) {
            return *toward;
        }
        stuck_ = 0;
        static constexpr std::array<Qt::Key, 3> clicks = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
        return Key(clicks.at(static_cast<std::size_t>(dice_.Between(0, 2))));
    }
    case Hand::ScreenReader:
        stuck_ = 0;
        return ReaderAction(form1.PlayerCell(static_cast<CellIndex>(cell)), true, "player " + CellName(cell));
    case Hand::Pointer:
    case Hand::WindowManager:
        break;
    }
    return ClickPlayerCell(cell);
}

// The computer window must exist, because the pointer to it is dereferenced; Next makes sure of
// that before it calls Battle.
PlannedEvent EventChooser::FireWith(Hand hand, int cell) {
    Form2& computer = *session_.Computer();
    switch (hand) {
    case Hand::Keyboard: {
        if (std::optional<PlannedEvent> toward = KeysTowardCell(computer, cell)) {
            return *toward;
        }
        stuck_ = 0;
        static constexpr std::array<Qt::Key, 3> clicks = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
        return Key(clicks.at(static_cast<std::size_t>(dice_.Between(0, 2))));
    }
    case Hand::ScreenReader:
        stuck_ = 0;
        return ReaderAction(*computer.Board().LBLCella.at(Slot(cell)), true, "computer " + CellName(cell));
    case Hand::Pointer:
    case Hand::WindowManager:
        break;
    }
    return FireAt(cell);
}

// With the keys the whole walk to the item is one event, unlike the Tabs towards a control, which
// are planned one by one.
PlannedEvent EventChooser::ChooseWith(Hand hand, QMenu& menu, QAction& item, const std::string& what) {
    if (hand == Hand::Pointer) {
        PlannedEvent event = Choose(menu, item, what);
        event.facts.movedShip = MovedShip(menu, item);
        return event;
    }
    // A screen reader leaves the menus to the keys.
    Form1& form1 = *session_.form1;
    // The menus are on the player window. If another window takes the keys, this event is spent on
    // changing that, and the choice waits until the caller asks again.
    if (keyboard::WindowTakingKeys() != &form1) {
        return BringToFront(form1, "player");
    }
    stuck_ = 0;
    PlannedEvent event{"keys: F10 and the arrows to " + what + ", Return",
                       [&menu, &item] {
                           keyboard::Choose(menu, item);
                       },
                       {},
                       Hand::Keyboard};
    // Read before the feed runs, since the choice itself may change which ships are placed.
    event.facts.movedShip = MovedShip(menu, item);
    return event;
}

// The pointer's nonsense depends on the phase and is passed in as a member function; that of the
// keys and the screen reader is the same in each phase. Unstuck is not asked, so nonsense does not
// use up a step's allowance.
PlannedEvent EventChooser::Noise(PlannedEvent (EventChooser::*pointerNoise)()) {
    switch (NextHand()) {
    case Hand::Keyboard:
        return KeyNoise();
    case Hand::ScreenReader:
        return ReaderNoise();
    case Hand::Pointer:
    case Hand::WindowManager:
        break;
    }
    return (this->*pointerNoise)();
}

// A walk has 0 to 4 arrows, all drawn now, so that the description names the very keys that feed
// will press.
PlannedEvent EventChooser::MenuWalk(bool byAlt) {
    // Into the menus and about in them, and out again without a choice.
    static constexpr std::array<Qt::Key, 4> arrows = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
    std::vector<Qt::Key> walk;
    const int steps = dice_.Between(0, 4);
    walk.reserve(static_cast<std::size_t>(steps));
    for (int k = 0; k < steps; ++k) {
        walk.push_back(arrows.at(static_cast<std::size_t>(dice_.Between(0, 3))));
    }
    static constexpr std::array<Qt::Key, 3> outs = {Qt::Key_Escape, Qt::Key_F10, Qt::Key_Alt};
    // A weight of 0 rules a key out: a walk begun with F10 ends with Escape or F10, one begun with
    // Alt ends with Escape or Alt. Escape comes three times in five.
    const Qt::Key out =
        outs.at(static_cast<std::size_t>(dice_.Weighted({3, byAlt ? 0.0 : 2.0, byAlt ? 2.0 : 0.0})));
    std::string description = byAlt ? "keys: Alt" : "keys: F10";
    for (const Qt::Key key : walk) {
        description += ", " + KeyName(key, Qt::NoModifier);
    }
    description += ", " + KeyName(out, Qt::NoModifier);
    PlannedEvent event{description,
                       [byAlt, walk, out] {
                           byAlt ? keyboard::PressAlt() : keyboard::Press(Qt::Key_F10);
                           for (const Qt::Key key : walk) {
                               keyboard::Press(key);
                           }
                           out == Qt::Key_Alt ? keyboard::PressAlt() : keyboard::Press(out);
                           // The closing key may shut just the open menu and leave the menu bar
                           // active, so the rest is cleaned up here.
                           keyboard::LeaveMenus();
                       },
                       {},
                       Hand::Keyboard};
    if (keyboard::WindowTakingKeys() != session_.form1) {
        event.description += " (not on the player window)";
    }
    return event;
}

// The weights add up to 21 and their positions are the case numbers, so an arrow comes in 4 events
// of 21. The keys go wherever the focus happens to be; if Space, Return or Enter hits a cell, Key
// records it like an intended click.
PlannedEvent EventChooser::KeyNoise() {
    Form1& form1 = *session_.form1;
    static constexpr std::array<Qt::Key, 4> arrows = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
    switch (dice_.Weighted({3, 2, 4, 2, 2, 1, 1, 2, 1, 1, 1, 1})) {
    case 0:
        return Key(Qt::Key_Tab);
    case 1:
        return Key(Qt::Key_Tab, Qt::ShiftModifier);
    case 2:
        return Key(arrows.at(static_cast<std::size_t>(dice_.Between(0, 3))));
    case 3:
        return Key(Qt::Key_Space);
    case 4:
        return Key(Qt::Key_Return);
    case 5:
        return Key(Qt::Key_Enter);
    case 6:
        return Key(Qt::Key_Escape);
    case 7:
        return MenuWalk(false);
    case 8:
        return MenuWalk(true);
    case 9: {
        // The ship is drawn without asking whether it has been placed; MovedShip then reports -1
        // for an item that picks nothing up.
        const int ship = dice_.Between(0, FleetSize - 1);
        return ChooseWith(Hand::Keyboard, form1.MoveShipMenu(), form1.MoveShipItem(ship),
                          "Modifica Posizione > " + form1.MoveShipItem(ship).text().toStdString());
    }
    case 10:
        return ChooseWith(Hand::Keyboard, form1.FileMenu(), form1.NewGameItem(),
                          "File > Inizia una nuova partita");
    default: {
        Form2* computer = session_.Computer();
        // Half of the time, with the computer window visible, that one comes forward; otherwise
        // the player window does.
        if (computer != nullptr && computer->isVisible() && dice_.Chance(0.5)) {
            return BringToFront(*computer, "computer");
        }
        return BringToFront(form1, "player");
    }
    }
}

PlannedEvent EventChooser::ReaderNoise() {
    Form1& form1 = *session_.form1;
    Form2* computer = session_.Computer();
    const int cell = RandomCell();
    // Existence is enough here, not visibility, so the cells of a hidden computer window can be
    // addressed too. Without that window no chance is drawn.
    const bool onComputer = computer != nullptr && dice_.Chance(0.5);
    QWidget* labelOnBoard = &form1.PlayerCell(static_cast<CellIndex>(cell));
    if (onComputer) {
        labelOnBoard = computer->Board().LBLCella.at(Slot(cell));
    }
    QWidget& label = *labelOnBoard;
    const std::string where = std::string(onComputer ? "computer " : "player ") + CellName(cell);
    // Numbers below FleetSize are ship options, FleetSize is the horizontal option and FleetSize +
    // 1 the vertical one, which is the starting value.
    const int option = dice_.Between(0, FleetSize + 1);
    OptionButton* optionOnWindow = &form1.VerticalOption();
    if (option < FleetSize) {
        optionOnWindow = &form1.ShipOption(option);
    } else if (option == FleetSize) {
        optionOnWindow = &form1.HorizontalOption();
    }
    OptionButton& optionControl = *optionOnWindow;
    const std::string optionName = "the option " + optionControl.text().toStdString();
    // Out of ten events four press a cell, two press an option, two focus a cell, one focuses an
    // option and one presses a push button.
    switch (dice_.Weighted({4, 2, 2, 1, 1})) {
    case 0:
        return ReaderAction(label, true, where);
    case 1:
        return ReaderAction(optionControl, true, optionName);
    case 2:
        return ReaderAction(label, false, where);
    case 3:
        return ReaderAction(optionControl, false, optionName);
    default: {
        // Qt animates a push button's press for a tenth of a second: rarely.
        static constexpr std::array<const char*, 3> names = {"\"Ok\"", "\"Annulla\"", "the start button"};
        const int which = dice_.Between(0, 2);
        // The order must match the names above, or the description would name a different button
        // from the one pressed.
        QPushButton& button = which == 0   ? form1.OkButton()
                              : which == 1 ? form1.CancelButton()
                                           : form1.StartButton();
        return ReaderAction(button, true, names.at(static_cast<std::size_t>(which)));
    }
    }
}
