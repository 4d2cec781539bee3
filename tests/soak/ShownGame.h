#pragma once

#include "model/CellIndex.h"
#include "model/Colour.h"
#include "model/Module1.h"
#include "rules/Battle.h"
#include "rules/Placement.h"
#include "testsupport/RecordingHost.h"

#include <cstddef>
#include <string>
#include <vector>

// What an onlooker sees of one game, whatever plays it: the shared tables
// and the rules' records, the messages shown so far, what the two windows
// show, and the clicks the last event gave the cells and the menu. The soak
// on the windows reads it off the widgets, the soak on the rules alone off
// the rules' screens, and the same rules are checked on both.
class ShownGame {
public:
    using Message = RecordingHost::Message;

    [[nodiscard]] virtual const Module1& Shared() const = 0;
    [[nodiscard]] virtual const Placement& Player() const = 0;
    // The computer's side, or nullptr while its window does not exist yet.
    [[nodiscard]] virtual const Battle* Computer() const = 0;
    [[nodiscard]] virtual std::size_t MessageCount() const = 0;
    [[nodiscard]] virtual Message MessageAt(std::size_t k) const = 0;

    // The player window.
    [[nodiscard]] virtual Colour PlayerCellColour(CellIndex cell) const = 0;
    [[nodiscard]] virtual std::string PlayerCellCaption(CellIndex cell) const = 0;
    [[nodiscard]] virtual Colour StatusSquareColour(int shipNumber, int k) const = 0;
    [[nodiscard]] virtual bool PlayerMarkerShown(int shipNumber) const = 0;
    [[nodiscard]] virtual bool SplashShown() const = 0;
    [[nodiscard]] virtual bool StartButtonShown() const = 0;
    [[nodiscard]] virtual std::string StartCaption() const = 0;

    // The computer window; asked only once it exists.
    [[nodiscard]] virtual Colour ComputerCellColour(CellIndex cell) const = 0;
    [[nodiscard]] virtual bool ComputerMarkerShown(int shipNumber) const = 0;
    [[nodiscard]] virtual bool ComputerWindowShown() const = 0;

    // The Click of the cells of both boards and the picks in "Modifica
    // Posizione", as the game got them since ForgetClicks.
    [[nodiscard]] virtual const std::vector<CellIndex>& PlayerCellClicks() const = 0;
    [[nodiscard]] virtual const std::vector<CellIndex>& ComputerCellClicks() const = 0;
    [[nodiscard]] virtual const std::vector<int>& MoveShipPicks() const = 0;
    virtual void ForgetClicks() = 0;

protected:
    ~ShownGame() = default;
};
