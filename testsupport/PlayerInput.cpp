#include "testsupport/PlayerInput.h"

#include "computer/Form2.h"
#include "model/Ships.h"
#include "player/Form1.h"
#include "toolkit/IndexedLabel.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

namespace input {

void Click(QWidget& widget) {
    QTest::mouseClick(&widget, Qt::LeftButton);
}

void ClickOption(QWidget& option) {
    QTest::mouseClick(&option, Qt::LeftButton, {}, QPoint(6, option.height() / 2));
}

void MoveOnto(QWidget& widget) {
    QTest::mouseMove(&widget, widget.rect().center());
}

bool Choose(QMenu& menu, QAction& item) {
    menu.popup(menu.parentWidget() != nullptr ? menu.parentWidget()->mapToGlobal(QPoint(0, 0))
                                              : QPoint(0, 0));
    if (!QTest::qWaitForWindowExposed(&menu)) {
        return false;
    }
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(&item).center());
    if (menu.isVisible()) {
        menu.close(); // the item was disabled
    }
    QApplication::processEvents();
    return true;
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
    if (form1.Rules().LastSeenCell() == cell) {
        MoveTo(form1, cell == FirstCell ? FirstCell + 1 : FirstCell);
    }
    MoveTo(form1, cell);
    ClickCell(form1, cell);
}

void PlaceStandardFleet(Form1& form1, int skip) {
    for (int ship = 0; ship < FleetSize; ++ship) {
        if (ship != skip) {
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
