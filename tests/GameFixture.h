#pragma once

#include "testsupport/GameSession.h"
#include "testsupport/ScriptedRandom.h"

#include <QAccessible>
#include <QString>
#include <gtest/gtest.h>

class QAction;
class QMenu;
class QWidget;

// A fresh game on the real windows for every test, with recorded message
// boxes and program end and a scripted generator (random.script). Everything
// is driven by synthesised pointer moves and clicks, the way a player would.
class GameFixture : public ::testing::Test, public GameSessionWith<ScriptedRandom> {
protected:
    GameFixture()
        : GameSessionWith<ScriptedRandom>(12345) {}
    void TearDown() override;
    // Throws the game away and opens a fresh one, for tables of cases.
    void OpenNewGame();

    // Opens a menu (its Click comes first) and picks the item; a disabled
    // item does nothing.
    static void Choose(QMenu& menu, QAction& item);

    void StartWithButton() const { Start(); }
    void MoveOffTheCell(int cell) const;
    void SelectShip(int ship) const;
    void SetHorizontal(bool across) const;
    // From the uncovered board: the standard fleet, "Ok", and a shot at every
    // cell of the computer's fleet, which wins.
    void WinTheGame();

    // What a screen reader hears of the control, asked the way it asks.
    [[nodiscard]] static QString Heard(QWidget& control, QAccessible::Text kind);
    [[nodiscard]] static QString NameOf(QWidget& control) { return Heard(control, QAccessible::Name); }
    [[nodiscard]] static QString DescriptionOf(QWidget& control) {
        return Heard(control, QAccessible::Description);
    }

    [[nodiscard]] Colour CellColour(int cell) const;
    [[nodiscard]] Colour ComputerCellColour(int cell) const;
    [[nodiscard]] Colour PaletteColour(int entry) const { return Shared().PaletteColour(entry); }
};
