/*
 * Opens, drives and tears down one game at a time. OpenNewGame builds the game on the caller's
 * generator and the recording host, then the windows on that game; form1 points at the player
 * window until CloseGame takes it all down. Moves go through the input functions to that window or
 * the computer's, and results are read back from the windows or from the host's messages.
 */
#include "testsupport/GameSession.h"

#include "computer/Form2.h"
#include "testsupport/PlayerInput.h"
#include "toolkit/IndexedLabel.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

GameSession::GameSession(RandomSource& random)
    : random_(random) {
    // qFatal ends the process, so a constructed session has had its player window exposed.
    if (!OpenNewGame()) {
        qFatal("the player window was never exposed");
    }
}

GameSession::~GameSession() {
    CloseGame();
}

void GameSession::CloseGame() {
    form1 = nullptr;
    // The windows were built on the game, so they go before it.
    windows_.reset();
    game_.reset();
    QApplication::processEvents();
}

bool GameSession::OpenNewGame() {
    CloseGame();
    // Cleared after the close, so messages recorded while the old windows went don't count for the
    // new game. The onShow hook stays set.
    host.Clear();
    game_ = std::make_unique<Game>(random_, host);
    windows_ = std::make_unique<GameWindows>(*game_);
    form1 = &windows_->Player();
    form1->show();
    // Offscreen the window is exposed within the show's own events.
    if (!QTest::qWaitForWindowExposed(form1)) {
        return false;
    }
    Paint();
    return true;
}

void GameSession::ParkPointer() const {
    QWidget& splash = form1->Splash();
    QTest::mouseMove(&splash, QPoint(6, 6));
    QTest::mouseMove(&splash, QPoint(4, 4));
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
    // Any message recorded during the placing counts as a refusal: 2 before and 3 after gives
    // false.
    const std::size_t before = host.shown.size();
    input::Place(*form1, ship, cell, across);
    return host.shown.size() == before;
}

void GameSession::PlaceStandardFleet(int skip) const {
    input::PlaceStandardFleet(*form1, skip);
}

void GameSession::StartBattle() const {
    Click(form1->OkButton());
}

void GameSession::FireAt(int cell) const {
    input::FireAt(TheForm2(), cell);
}

IndexedLabel& GameSession::ComputerCell(int cell) const {
    return *TheForm2().Board().LBLCella.at(static_cast<std::size_t>(cell));
}

bool GameSession::GameOver() const {
    // Judged only by whether the button that Start clicks is visible.
    return form1->StartButton().isVisible();
}

QString GameSession::LastPrompt() const {
    return host.shown.empty() ? QString() : QString::fromStdString(host.shown.back().prompt);
}

QString GameSession::LastTitle() const {
    return host.shown.empty() ? QString() : QString::fromStdString(host.shown.back().title);
}
