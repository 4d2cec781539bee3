/*
 * Drives the game's windows with QTest mouse events, from single gestures up to whole moves. The
 * moves on the boards and the ship options are built from the gestures, so a change to one of
 * those alters the moves made from it. Menu actions share one helper that opens a menu and one
 * that closes it and drains the event queue. Nothing is kept between calls; what a move must know
 * of earlier ones, it asks of the window's rules.
 */
#include "testsupport/PlayerInput.h"

#include "computer/Form2.h"
#include "model/Ships.h"
#include "player/Form1.h"
#include "toolkit/IndexedLabel.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace input {
namespace {

// Clicks the menu's title on its bar, as a player opens it. (A menu popped
// up by code takes no click on Qt 6.8 before the pointer has moved in the
// program: the first menu test of a run chose nothing.)
bool Open(QMenu& menu) {
    auto* bar = qobject_cast<QMenuBar*>(menu.parentWidget());
    // Only a menu whose parent is a menu bar has a title to click, so a submenu gives false here.
    if (bar == nullptr || !menu.menuAction()->isEnabled()) {
        return false;
    }
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu.menuAction()).center());
    // Visibility is tested first, so a menu that stayed shut fails at once instead of waiting for
    // an exposure.
    return menu.isVisible() && QTest::qWaitForWindowExposed(&menu);
}

void CloseIfOpen(QMenu& menu) {
    if (menu.isVisible()) {
        menu.close();
    }
    // Runs even when the menu had already closed itself, so that events its choice left queued are
    // handled before returning.
    QApplication::processEvents();
}

} // namespace

void MoveOnto(QWidget& widget) {
    QTest::mouseMove(&widget, widget.rect().center());
}

void MoveTo(QWidget& widget, QPoint at) {
    QTest::mouseMove(&widget, at);
}

void Click(QWidget& widget) {
    QTest::mouseClick(&widget, Qt::LeftButton);
}

void ClickAt(QWidget& widget, QPoint at) {
    QTest::mouseClick(&widget, Qt::LeftButton, {}, at);
}

void ClickOption(QWidget& option) {
    // Aims 6 pixels in from the left edge at half height, since a click without a position goes to
    // the widget's centre.
    ClickAt(option, QPoint(6, option.height() / 2));
}

void DoubleClick(QWidget& widget) {
    QTest::mouseDClick(&widget, Qt::LeftButton);
}

void RightClick(QWidget& widget) {
    QTest::mouseClick(&widget, Qt::RightButton);
}

void Drag(QWidget& from, QWidget& to) {
    QTest::mousePress(&from, Qt::LeftButton);
    QTest::mouseMove(&to, to.rect().center());
    QTest::mouseRelease(&to, Qt::LeftButton);
}

void WobblyClick(QWidget& widget, QWidget& strayOnto) {
    QTest::mousePress(&widget, Qt::LeftButton);
    QTest::mouseMove(&strayOnto, strayOnto.rect().center());
    QTest::mouseMove(&widget, widget.rect().center());
    QTest::mouseRelease(&widget, Qt::LeftButton);
}

bool Choose(QMenu& menu, QAction& item) {
    if (!Open(menu)) {
        return false;
    }
    // Onto the item first, as a hand goes there before it clicks.
    const QPoint at = menu.actionGeometry(&item).center();
    QTest::mouseMove(&menu, at);
    QTest::mouseClick(&menu, Qt::LeftButton, {}, at);
    CloseIfOpen(menu);
    // True says that the menu opened, not that the item was triggered: a disabled item gives true
    // as well.
    return true;
}

void OpenAndDismiss(QMenu& menu) {
    if (Open(menu)) {
        CloseIfOpen(menu);
    }
}

void ClickWithMenuOpen(QMenu& menu, QWidget& widget) {
    // The result is dropped on purpose: the widget is clicked even if the menu did not open.
    static_cast<void>(Open(menu));
    Click(widget);
    CloseIfOpen(menu);
}

void CloseOpenMenus() {
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
}

void MoveTo(Form1& form1, int cell) {
    MoveOnto(form1.PlayerCell(static_cast<CellIndex>(cell)));
}

void ClickCell(Form1& form1, int cell) {
    Click(form1.PlayerCell(static_cast<CellIndex>(cell)));
}

void SelectShip(Form1& form1, int ship, bool across) {
    ClickOption(form1.ShipOption(ship));
    ClickOption(across ? static_cast<QWidget&>(form1.HorizontalOption())
                       : static_cast<QWidget&>(form1.VerticalOption()));
}

void Place(Form1& form1, int ship, int cell, bool across) {
    SelectShip(form1, ship, across);
    // Asked after the options were clicked, as the rules may still hold this cell as the last one
    // seen. The detour goes by FirstCell, or by its neighbour when FirstCell is itself the target.
    if (form1.Rules().LastSeenCell() == cell) {
        MoveTo(form1, cell == FirstCell ? FirstCell + 1 : FirstCell);
    }
    MoveTo(form1, cell);
    ClickCell(form1, cell);
}

void PlaceStandardFleet(Form1& form1, int skip) {
    for (int ship = 0; ship < FleetSize; ++ship) {
        if (ship != skip) {
            // Ship 3, for example, goes to cell 1 + 2 * 3 = 7. The default skip of -1 matches no
            // ship, so the whole fleet is placed.
            Place(form1, ship, 1 + 2 * ship, true);
        }
    }
}

void FireAt(Form2& form2, int cell) {
    IndexedLabel& label = *form2.Board().LBLCella.at(static_cast<std::size_t>(cell));
    MoveOnto(label);
    Click(label);
}

} // namespace input
