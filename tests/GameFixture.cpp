#include "GameFixture.h"

#include "toolkit/ColourBox.h"
#include "tools/PlayerInput.h"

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
    input::Click(widget);
}

void GameFixture::ClickOption(QWidget& option) {
    input::ClickOption(option);
}

void GameFixture::MoveOnto(QWidget& widget) {
    input::MoveOnto(widget);
}

void GameFixture::Choose(QMenu& menu, QAction& item) {
    if (!input::Choose(menu, item)) {
        ADD_FAILURE() << "menu did not open";
    }
}

void GameFixture::StartWithButton() {
    Click(form1->StartButton());
}

void GameFixture::MoveTo(int cell) {
    input::MoveTo(*form1, cell);
}

void GameFixture::ClickCell(int cell) {
    input::ClickCell(*form1, cell);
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
    input::Place(*form1, ship, cell, across);
}

void GameFixture::PlaceStandardFleet() {
    input::PlaceStandardFleet(*form1);
}

void GameFixture::StartBattle() {
    Click(form1->OkButton());
}

void GameFixture::WinTheGame() {
    PlaceStandardFleet();
    StartBattle();
    for (const auto& ship : form1->TheForm2().Rules().Fleet().Cells()) {
        for (const CellIndex cell : ship) {
            if (cell != NoCell) {
                FireAt(cell);
            }
        }
    }
}

void GameFixture::FireAt(int cell) {
    input::FireAt(*form1, cell);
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
