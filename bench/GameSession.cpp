#include "GameSession.h"

#include "toolkit/IndexedLabel.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace bench {

GameSession::GameSession(std::uint32_t seed) {
    random.SeedFixed(seed);
    form1 = std::make_unique<Form1>(shared, platform);
    form1->show();
    if (!QTest::qWaitForWindowExposed(form1.get())) {
        qFatal("the player window was never exposed");
    }
    Paint();
}

GameSession::~GameSession() {
    form1.reset();
    QApplication::processEvents();
}

void GameSession::Click(QWidget& widget) {
    QTest::mouseClick(&widget, Qt::LeftButton);
}

void GameSession::ClickOption(QWidget& option) {
    // On the round indicator: always inside the option's hit area.
    QTest::mouseClick(&option, Qt::LeftButton, {}, QPoint(6, option.height() / 2));
}

void GameSession::MoveOnto(QWidget& widget) {
    QTest::mouseMove(&widget, widget.rect().center());
}

void GameSession::Paint() {
    QApplication::processEvents();
}

void GameSession::Start() const {
    Click(form1->StartButton());
}

void GameSession::MoveTo(int cell) const {
    MoveOnto(form1->PlayerCell(static_cast<CellIndex>(cell)));
}

void GameSession::ClickCell(int cell) const {
    Click(form1->PlayerCell(static_cast<CellIndex>(cell)));
}

void GameSession::Select(int ship, bool across) const {
    ClickOption(form1->ShipOption(ship));
    ClickOption(across ? static_cast<QWidget&>(form1->HorizontalOption())
                       : static_cast<QWidget&>(form1->VerticalOption()));
}

bool GameSession::Place(int ship, int cell, bool across) const {
    Select(ship, across);
    // The preview follows moves onto a new cell only.
    if (form1->LastSeenCell() == cell) {
        MoveTo(cell == FirstCell ? FirstCell + 1 : FirstCell);
    }
    MoveTo(cell);
    const std::size_t before = messages.shown.size();
    ClickCell(cell);
    return messages.shown.size() == before;
}

void GameSession::PlaceStandardFleet(int skip) const {
    for (int ship = 0; ship < FleetSize; ++ship) {
        if (ship != skip) {
            Place(ship, 1 + 2 * ship, true);
        }
    }
}

void GameSession::StartBattle() const {
    Click(form1->OkButton());
}

IndexedLabel& GameSession::ComputerCell(int cell) const {
    return *form1->TheForm2().Board().LBLCella.at(static_cast<std::size_t>(cell));
}

bool GameSession::GameOver() const {
    return form1->StartButton().isVisible();
}

} // namespace bench
