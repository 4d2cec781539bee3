#include "GameFixture.h"

#include "toolkit/ColourBox.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>

void GameFixture::SetUp() {
    OpenNewGame();
}

void GameFixture::OpenNewGame() {
    form1.reset();
    shared = Module1{};
    messages.shown.clear();
    programEnd.ends = 0;
    form1 = std::make_unique<Form1>(shared, platform);
    form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form1.get()));
}

void GameFixture::TearDown() {
    form1.reset();
    QApplication::processEvents();
}

void GameFixture::Click(QWidget& widget) {
    QTest::mouseClick(&widget, Qt::LeftButton);
}

void GameFixture::ClickOption(QWidget& option) {
    // On the round indicator: always inside the option's hit area.
    QTest::mouseClick(&option, Qt::LeftButton, {}, QPoint(6, option.height() / 2));
}

void GameFixture::MoveOnto(QWidget& widget) {
    QTest::mouseMove(&widget, widget.rect().center());
}

void GameFixture::Choose(QMenu& menu, QAction& item) {
    menu.popup(menu.parentWidget() != nullptr ? menu.parentWidget()->mapToGlobal(QPoint(0, 0))
                                              : QPoint(0, 0));
    if (!QTest::qWaitForWindowExposed(&menu)) {
        ADD_FAILURE() << "menu did not open";
        return;
    }
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(&item).center());
    if (menu.isVisible()) {
        menu.close(); // the item was disabled
    }
    QApplication::processEvents();
}

void GameFixture::StartWithButton() {
    Click(form1->StartButton());
}

void GameFixture::MoveTo(int cell) {
    MoveOnto(form1->PlayerCell(static_cast<CellIndex>(cell)));
}

void GameFixture::ClickCell(int cell) {
    Click(form1->PlayerCell(static_cast<CellIndex>(cell)));
}

void GameFixture::MoveOffTheCell(int cell) {
    // Any other cell will do: the preview follows onto it.
    MoveTo(cell == 1 ? 2 : 1);
}

void GameFixture::SelectShip(int ship) {
    ClickOption(form1->ShipOption(ship));
}

void GameFixture::SetHorizontal(bool across) {
    ClickOption(across ? static_cast<QWidget&>(form1->HorizontalOption())
                       : static_cast<QWidget&>(form1->VerticalOption()));
}

void GameFixture::Place(int ship, int cell, bool across) {
    SelectShip(ship);
    SetHorizontal(across);
    if (form1->LastSeenCell() == cell) {
        MoveOffTheCell(cell);
    }
    MoveTo(cell);
    ClickCell(cell);
}

void GameFixture::PlaceStandardFleet() {
    for (int ship = 0; ship < FleetSize; ++ship) {
        Place(ship, 1 + 2 * ship, true);
    }
}

void GameFixture::StartBattle() {
    Click(form1->OkButton());
}

void GameFixture::FireAt(int cell) {
    IndexedLabel& label = *form1->TheForm2().Board().LBLCella.at(static_cast<std::size_t>(cell));
    MoveOnto(label);
    Click(label);
}

Colour GameFixture::CellColour(int cell) const {
    return form1->PlayerCell(static_cast<CellIndex>(cell)).BackColour();
}

Colour GameFixture::ComputerCellColour(int cell) {
    return form1->TheForm2().Board().LBLCella.at(static_cast<std::size_t>(cell))->BackColour();
}

QString GameFixture::LastPrompt() const {
    return messages.shown.empty() ? QString() : messages.shown.back().prompt;
}

QString GameFixture::LastTitle() const {
    return messages.shown.empty() ? QString() : messages.shown.back().title;
}
