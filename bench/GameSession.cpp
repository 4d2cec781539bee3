/*
 * Turns each player action into synthesised pointer input on the real form1 window, and reads the
 * outcome back from its widgets and the recorded messages. The constructor shows and paints the
 * window before any input. Start comes first, then the ships, then StartBattle, after which
 * ComputerCell gives the cells to fire at.
 */
#include "GameSession.h"

#include "toolkit/IndexedLabel.h"
#include "tools/PlayerInput.h"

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
    // Destroys the window first, then drains the event queue while the state the window refers to
    // still exists.
    form1.reset();
    QApplication::processEvents();
}

void GameSession::Click(QWidget& widget) {
    input::Click(widget);
}

void GameSession::ClickOption(QWidget& option) {
    input::ClickOption(option);
}

void GameSession::MoveOnto(QWidget& widget) {
    input::MoveOnto(widget);
}

void GameSession::Paint() {
    QApplication::processEvents();
}

void GameSession::Start() const {
    Click(form1->StartButton());
}

void GameSession::MoveTo(int cell) const {
    input::MoveTo(*form1, cell);
}

void GameSession::ClickCell(int cell) const {
    input::ClickCell(*form1, cell);
}

void GameSession::Select(int ship, bool across) const {
    input::SelectShip(*form1, ship, across);
}

bool GameSession::Place(int ship, int cell, bool across) const {
    // A refusal adds a message, so an unchanged count means the drop was accepted: 3 before and 4
    // after gives false.
    const std::size_t before = messages.shown.size();
    input::Place(*form1, ship, cell, across);
    return messages.shown.size() == before;
}

void GameSession::PlaceStandardFleet(int skip) const {
    input::PlaceStandardFleet(*form1, skip);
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
