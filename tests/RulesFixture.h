#pragma once

#include "rules/Game.h"
#include "testsupport/Cells.h"
#include "testsupport/RecordingHost.h"
#include "testsupport/ScriptedRandom.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

// A game on the rules alone: the recording host and a scripted generator.
// The actions are the player's, as the windows hand them over.
class RulesFixture : public ::testing::Test {
protected:
    // Throws the game away and starts a fresh one, for tables of cases.
    void NewGame() {
        game.reset();
        game = std::make_unique<Game>(random, host);
        host.Clear();
    }
    Placement& Player() { return game->Player(); }
    const PlayerScreen& Screen() { return game->Player().Screen(); }
    Battle& Computer() {
        EXPECT_NE(game->Computer(), nullptr);
        return *game->Computer();
    }
    Module1& Shared() { return game->Shared(); }

    void Start() { Player().PressStartButton(); }
    // Points at the cell from another one, so the preview follows onto it.
    void PointAt(int cell) {
        if (Player().LastSeenCell() == cell) {
            Player().PointAt(static_cast<CellIndex>(cell == 1 ? 2 : 1));
        }
        Player().PointAt(static_cast<CellIndex>(cell));
    }
    void Place(int ship, int cell, bool across) {
        Player().ChooseShip(ship);
        Player().ChooseOrientation(across);
        PointAt(cell);
        Player().Activate(static_cast<CellIndex>(cell));
    }
    // Ship i across from cell 1 + 2i (rows A, C, E, G, I).
    void PlaceStandardFleet() {
        for (int ship = 0; ship < FleetSize; ++ship) {
            Place(ship, 1 + 2 * ship, true);
        }
    }
    void StartBattle() {
        Start();
        PlaceStandardFleet();
        Player().ConfirmFleet();
    }
    std::vector<int> ComputerCells(bool ships) { return CellsWith(Shared().ComputerGrid, ships); }
    [[nodiscard]] Colour Palette(int entry) { return Shared().PaletteColour(entry); }

    ScriptedRandom random{12345};
    RecordingHost host;
    std::unique_ptr<Game> game = std::make_unique<Game>(random, host);
};
