#pragma once

#include "model/CellIndex.h"
#include "model/Module1.h"
#include "model/Random.h"
#include "model/Ships.h"
#include "rules/ComputerFleet.h"
#include "rules/ComputerScreen.h"
#include "rules/GameHost.h"
#include "rules/Placement.h"
#include "rules/Targeting.h"
#include "rules/TurnNews.h"

#include <array>

// The battle, without any window: the computer's fleet laid out at random
// when the computer window is first created, the player's shots at the
// computer's board, each answered by one shot of the computer on the player's
// side, the damage to both fleets and the end of the game. What the computer
// window shows sits in its ComputerScreen; what the battle shows on the
// player's side, it tells the player's side (Placement), which keeps it.
class Battle final : private TargetingHost {
public:
    // The load of the computer window: counters and fleet.
    Battle(Module1& shared, RandomSource& random, GameHost& host, Placement& player);

    // The window that renders the screen; until then changes go nowhere.
    void Attach(ComputerView& view) { view_ = &view; }

    // The player's actions on the computer window.
    void PointAt(CellIndex cell); // the pointer, or the focus cell, arrives on a cell
    void FireAt(CellIndex cell);  // a click on a cell: the player's shot

    // "Ok" shows the window; the end of the game hides it.
    void ShowWindow();

    [[nodiscard]] const ComputerScreen& Screen() const { return screen_; }
    // What the player knows of a cell of the computer's board: only a shot tells.
    [[nodiscard]] ComputerScreen::Mark MarkOf(CellIndex cell) const;
    [[nodiscard]] const ComputerFleet& Fleet() const { return fleet_; }
    [[nodiscard]] const Targeting& Hunt() const { return targeting_; }
    [[nodiscard]] int PlayerShots() const { return playerShots; }
    [[nodiscard]] int ComputerShipsLeft(int shipNumber) const {
        return computerShipsLeft.at(Slot(shipNumber));
    }
    [[nodiscard]] int PlayerShipsLeft(int shipNumber) const { return playerShipsLeft.at(Slot(shipNumber)); }
    [[nodiscard]] int ComputerSunk() const { return computerSunk; }
    [[nodiscard]] int PlayerSunk() const { return playerSunk; }
    // What the last accepted shot of the player brought, for those who cannot
    // see both boards at once.
    [[nodiscard]] const TurnNews& LastTurn() const { return news_; }

private:
    void Form_Load(RandomSource& random);
    void LBLCella_Click(CellIndex index);
    void LBLCella_MouseMove(CellIndex index);
    void HighlightHeaders(CellSplit at);
    void DamageComputerShip(CellIndex cell);
    // The turn just played, from what it left on both boards.
    [[nodiscard]] TurnNews TurnOf(CellIndex shot, CellIndex reply) const;
    // The end of a won or lost game, once its last turn is told.
    void EndIfOver();
    // Ends a won or lost game: the player's splash with "Fine", and this
    // window hidden (never destroyed).
    void ShowEndScreen();

    // TargetingHost: the computer's shots on the player's side.
    void PaintPlayerShot(CellIndex cell, bool hit) override;
    bool DamagePlayerShip(CellIndex cell) override;

    void PaintCell(CellIndex cell, Colour colour);
    [[nodiscard]] Colour PaletteColour(int entry) const { return shared_.PaletteColour(entry); }

    Module1& shared_;
    GameHost& host_;
    Placement& player_;
    ComputerView* view_;
    ComputerScreen screen_;
    TurnNews news_;

    ComputerFleet fleet_;
    Targeting targeting_;

    // Battle counters, by ship number 1..5 (slot 0 unused).
    std::array<int, ShipNumberSlots> computerShipsLeft{};
    std::array<int, ShipNumberSlots> playerShipsLeft{};
    int computerSunk = 0;
    int playerSunk = 0;
    int playerShots = 0;
};
