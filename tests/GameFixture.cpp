/*
 * Gives the tests a player's steps as single calls and reads colours and spoken texts back from
 * the real widgets, so what they check is what the windows show.
 */
#include "GameFixture.h"

#include "testsupport/PlayerInput.h"
#include "toolkit/ColourBox.h"
#include "toolkit/IndexedLabel.h"

#include <QMenu>

void GameFixture::OpenNewGame() {
    // The qualifier reaches the session's function, which this one hides. A failure here leaves
    // only this function, not the calling test.
    ASSERT_TRUE(GameSession::OpenNewGame());
}

void GameFixture::TearDown() {
    CloseGame();
}

void GameFixture::Choose(QMenu& menu, QAction& item) {
    if (!input::Choose(menu, item)) {
        ADD_FAILURE() << "menu did not open";
    }
}

void GameFixture::MoveOffTheCell(int cell) const {
    // Any other cell will do: the preview follows onto it.
    MoveTo(cell == 1 ? 2 : 1);
}

void GameFixture::SelectShip(int ship) const {
    ClickOption(form1->ShipOption(ship));
}

void GameFixture::SetHorizontal(bool across) const {
    ClickOption(across ? static_cast<QWidget&>(form1->HorizontalOption())
                       : static_cast<QWidget&>(form1->VerticalOption()));
}

void GameFixture::WinTheGame() {
    PlaceStandardFleet();
    StartBattle();
    for (const auto& ship : TheForm2().Rules().Fleet().Cells()) {
        for (const CellIndex cell : ship) {
            // Each ship has room for five cells and a shorter one leaves the rest empty, so a ship
            // of two gives two shots.
            if (cell != NoCell) {
                FireAt(cell);
            }
        }
    }
}

QString GameFixture::Heard(QWidget& control, QAccessible::Text kind) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(&control);
    // This records the failure but carries on, hence the null check below.
    EXPECT_NE(found, nullptr);
    return found != nullptr ? found->text(kind) : QString();
}

Colour GameFixture::CellColour(int cell) const {
    return form1->PlayerCell(static_cast<CellIndex>(cell)).BackColour();
}

Colour GameFixture::ComputerCellColour(int cell) const {
    return ComputerCell(cell).BackColour();
}
