#pragma once

#include "CountingRandom.h"
#include "Fakes.h"
#include "model/Module1.h"
#include "player/Form1.h"

#include <cstdint>
#include <memory>
#include <vector>

// One game on fresh windows: the shared tables, message boxes that record and
// answer OK at once, a program end that only counts, and the game's own
// generator seeded for this game. The player window is shown and exposed,
// and the pointer parked on it, so a game never depends on the one before.
struct GameSession {
    explicit GameSession(std::uint32_t gameSeed);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // The computer window, or nullptr while it does not exist yet: asking the
    // player window for it would create it.
    [[nodiscard]] Form2* Computer() const { return form1->Form2Exists() ? &form1->TheForm2() : nullptr; }

    // The Click of every cell of both boards and the picks in "Modifica
    // Posizione", as the windows get them, kept until ForgetClicks. The
    // computer's cells are watched from the first call after its window exists.
    void WatchComputerCells();
    void ForgetClicks();
    std::vector<CellIndex> playerCellClicks;
    std::vector<CellIndex> computerCellClicks;
    std::vector<int> moveShipPicks;

    Module1 shared;
    RecordingMessageBoxes messages;
    RecordingProgramEnd programEnd;
    CountingRandom random;
    Platform platform{messages, programEnd, random};
    std::unique_ptr<Form1> form1;

private:
    bool watchingComputer_ = false;
};
