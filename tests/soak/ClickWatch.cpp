/*
 * Records clicks and menu picks by connecting lambdas to the signals of a session's windows. The
 * constructor connects the player's cells and the ship actions, so form1 must exist by then.
 * Forget empties the lists but leaves the connections in place.
 */
#include "ClickWatch.h"

#include "computer/Form2.h"
#include "model/Ships.h"
#include "testsupport/GameSession.h"
#include "toolkit/IndexedLabel.h"

#include <QAction>

ClickWatch::ClickWatch(GameSession& session)
    : session_(session) {
    Form1& form1 = *session_.form1;
    for (int cell = FirstCell; cell <= LastCell; ++cell) {
        QObject::connect(form1.Board().LBLCella.at(static_cast<std::size_t>(cell)), &IndexedLabel::Click,
                         &receiver_, [this](int index) {
                             playerCellClicks.push_back(static_cast<CellIndex>(index));
                         });
    }
    for (int ship = 0; ship < FleetSize; ++ship) {
        // The ship is captured by value because triggered does not say which ship was picked.
        QObject::connect(&form1.MoveShipItem(ship), &QAction::triggered, &receiver_, [this, ship] {
            moveShipPicks.push_back(ship);
        });
    }
}

void ClickWatch::WatchComputerCells() {
    Form2* computer = session_.Computer();
    // A second round of connections would record each click twice. Without a window the flag stays
    // false, so a later call can still connect.
    if (watchingComputer_ || computer == nullptr) {
        return;
    }
    watchingComputer_ = true;
    for (int cell = FirstCell; cell <= LastCell; ++cell) {
        QObject::connect(computer->Board().LBLCella.at(static_cast<std::size_t>(cell)), &IndexedLabel::Click,
                         &receiver_, [this](int index) {
                             computerCellClicks.push_back(static_cast<CellIndex>(index));
                         });
    }
}

void ClickWatch::Forget() {
    playerCellClicks.clear();
    computerCellClicks.clear();
    moveShipPicks.clear();
}
