#include "GameSession.h"

#include "computer/Form2.h"
#include "toolkit/IndexedLabel.h"

#include <QAction>
#include <QApplication>
#include <QTest>

GameSession::GameSession(std::uint32_t gameSeed)
    : random(gameSeed) {
    form1 = std::make_unique<Form1>(shared, platform);
    form1->show();
    // Offscreen the window is exposed within the show's own events.
    static_cast<void>(QTest::qWaitForWindowExposed(form1.get()));
    // Qt remembers where the pointer was in the last game; two moves over the
    // splash leave it at the same place, over this window, whatever came before.
    QWidget& splash = form1->Splash();
    QTest::mouseMove(&splash, QPoint(6, 6));
    QTest::mouseMove(&splash, QPoint(4, 4));
    for (int cell = FirstCell; cell <= LastCell; ++cell) {
        QObject::connect(form1->Board().LBLCella.at(static_cast<std::size_t>(cell)), &IndexedLabel::Click,
                         form1.get(),
                         [this](int index) { playerCellClicks.push_back(static_cast<CellIndex>(index)); });
    }
    for (int ship = 0; ship < FleetSize; ++ship) {
        QObject::connect(&form1->MoveShipItem(ship), &QAction::triggered, form1.get(),
                         [this, ship] { moveShipPicks.push_back(ship); });
    }
}

void GameSession::WatchComputerCells() {
    Form2* computer = Computer();
    if (watchingComputer_ || computer == nullptr) {
        return;
    }
    watchingComputer_ = true;
    for (int cell = FirstCell; cell <= LastCell; ++cell) {
        QObject::connect(computer->Board().LBLCella.at(static_cast<std::size_t>(cell)), &IndexedLabel::Click,
                         computer,
                         [this](int index) { computerCellClicks.push_back(static_cast<CellIndex>(index)); });
    }
}

void GameSession::ForgetClicks() {
    playerCellClicks.clear();
    computerCellClicks.clear();
    moveShipPicks.clear();
}

GameSession::~GameSession() {
    form1.reset();
    QApplication::processEvents();
}
