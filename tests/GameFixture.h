#pragma once

#include "Fakes.h"
#include "model/Module1.h"
#include "player/Form1.h"

#include <gtest/gtest.h>
#include <memory>

class QAction;
class QMenu;
class QWidget;

// A fresh game on the real windows, with recorded message boxes and program
// end and a scripted generator. Everything is driven by synthesised pointer
// moves and clicks, the way a player would.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Throws the game away and opens a fresh one, for tables of cases.
    void OpenNewGame();

    // Input, as a player gives it.
    static void Click(QWidget& widget);
    static void ClickOption(QWidget& option);
    static void MoveOnto(QWidget& widget);
    // Opens a menu (its Click comes first) and picks the item; a disabled
    // item does nothing.
    static void Choose(QMenu& menu, QAction& item);

    void StartWithButton();
    void MoveTo(int cell);
    void ClickCell(int cell);
    void MoveOffTheCell(int cell);
    void SelectShip(int ship);
    void SetHorizontal(bool across);
    // Selects the ship, points at the cell and clicks it.
    void Place(int ship, int cell, bool across);
    // A fleet that fits: ship i across from cells 1, 3, 5, 7, 9 (rows A..I).
    void PlaceStandardFleet();
    void StartBattle();
    // From the uncovered board: the standard fleet, "Ok", and a shot at every
    // cell of the computer's fleet, which wins.
    void WinTheGame();

    // On the computer window.
    void FireAt(int cell);

    [[nodiscard]] Colour CellColour(int cell) const;
    [[nodiscard]] Colour ComputerCellColour(int cell);
    [[nodiscard]] Colour PaletteColour(int entry) const { return shared.PaletteColour(entry); }
    [[nodiscard]] QString LastPrompt() const;
    [[nodiscard]] QString LastTitle() const;

    Module1 shared;
    RecordingMessageBoxes messages;
    RecordingProgramEnd programEnd;
    ScriptedRandom random{12345};
    Platform platform{messages, programEnd, random};
    std::unique_ptr<Form1> form1;
};
