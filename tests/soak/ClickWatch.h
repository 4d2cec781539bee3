#pragma once

#include "model/CellIndex.h"

#include <QObject>
#include <vector>

class GameSession;

// The Click of every cell of both boards and the picks in "Modifica
// Posizione", as the windows of a session get them, kept until Forget. The
// computer's cells are watched from the first call to WatchComputerCells
// after its window exists. The watch ends with the object.
class ClickWatch {
public:
    explicit ClickWatch(GameSession& session);

    void WatchComputerCells();
    void Forget();

    std::vector<CellIndex> playerCellClicks;
    std::vector<CellIndex> computerCellClicks;
    std::vector<int> moveShipPicks;

private:
    GameSession& session_;
    // The receiver of every connection, so that they all go with the watch.
    QObject receiver_;
    bool watchingComputer_ = false;
};
