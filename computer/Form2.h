#pragma once

#include "computer/ComputerFleet.h"
#include "computer/PlayerWindow.h"
#include "computer/Targeting.h"
#include "model/Module1.h"
#include "toolkit/BoardControls.h"
#include "toolkit/Platform.h"

#include <QWidget>
#include <array>

class FrameBox;

// The computer window, "Navi Computer": the computer's board, at which the
// player fires, and the status of the computer's fleet. It owns the whole
// battle: its load (the constructor) lays out the computer's fleet and sets
// the counters; every accepted shot of the player is answered by one shot of
// the computer on the player window, within the same click.
class Form2 final : public QWidget, private TargetingHost {
    Q_OBJECT
public:
    Form2(Module1& shared, Platform& platform, PlayerWindow& form1);

    // Ends a won or lost game: the player window's splash with "Fine", and
    // this window hidden (never destroyed).
    void ShowEndScreen();

    // The board and the fleet status, for the battle's own pictures and tests.
    [[nodiscard]] const BoardControls& Board() const { return board; }
    [[nodiscard]] QWidget& SunkMarker(int marker) const {
        return *PTCBomba.at(static_cast<std::size_t>(marker));
    }
    [[nodiscard]] QWidget& ShipPicture(int k) const { return *PTC.at(static_cast<std::size_t>(k)); }
    [[nodiscard]] const ComputerFleet& Fleet() const { return fleet; }
    [[nodiscard]] Targeting& Hunt() { return targeting; }
    [[nodiscard]] int PlayerShots() const { return playerShots; }
    [[nodiscard]] int ComputerShipsLeft(int shipNumber) const {
        return computerShipsLeft.at(Slot(shipNumber));
    }
    [[nodiscard]] int PlayerShipsLeft(int shipNumber) const { return playerShipsLeft.at(Slot(shipNumber)); }
    [[nodiscard]] int ComputerSunk() const { return computerSunk; }
    [[nodiscard]] int PlayerSunk() const { return playerSunk; }

protected:
    // The battle needs this window: its title bar cannot close it. It is
    // hidden at the end of the game and goes with the program.
    void closeEvent(QCloseEvent* event) override;

private:
    static std::size_t Slot(int n) { return static_cast<std::size_t>(n); }

    void BuildControls();
    void Form_Load();

    void LBLCella_Click(int index);
    void LBLCella_MouseMove(int index);
    void SplitCellIndex(CellIndex n);
    void HighlightHeaders();
    void DamageComputerShip(CellIndex cell);

    // TargetingHost: the computer's shots on the player window.
    void PaintPlayerShot(CellIndex cell, bool hit) override;
    void DamagePlayerShip(CellIndex cell) override;

    [[nodiscard]] Colour PaletteColour(int entry) const;

    Module1& shared;
    Platform& platform;
    PlayerWindow& form1;

    BoardControls board;
    FrameBox* FRMSituazione = nullptr;
    std::array<ColourBox*, FleetSize> PTC{};
    std::array<ColourBox*, FleetSize> PTCBomba{};

    // This window's own copy of the palette, filled by the load.
    PaletteTable palette{};
    ComputerFleet fleet;
    Targeting targeting;

    // Battle counters, by ship number 1..5 (slot 0 unused).
    std::array<int, FleetSize> shipLengths{};
    std::array<int, FleetSize + 1> computerShipsLeft{};
    std::array<int, FleetSize + 1> playerShipsLeft{};
    int computerSunk = 0;
    int playerSunk = 0;
    int playerShots = 0;

    int cellColumn = 0;
    int cellRow = 0;
};
