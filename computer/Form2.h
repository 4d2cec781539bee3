#pragma once

#include "rules/Battle.h"
#include "rules/ComputerScreen.h"
#include "toolkit/BoardControls.h"

#include <QWidget>
#include <array>

class FrameBox;

// The computer window, "Navi Computer": the computer's board, at which the
// player fires, and the status of the computer's fleet: a view of the
// battle, built as soon as the game has created it (hidden, until "Ok"). It
// forwards the player's shots to the battle and shows what it says.
class Form2 final : public QWidget, private ComputerView {
    Q_OBJECT
public:
    explicit Form2(Battle& battle);

    [[nodiscard]] const Battle& Rules() const { return battle_; }

    // The board and the fleet status, for the battle's own pictures and tests.
    [[nodiscard]] const BoardControls& Board() const { return board_; }
    [[nodiscard]] QWidget& SunkMarker(int marker) const { return *PTCBomba.at(Slot(marker)); }
    [[nodiscard]] QWidget& ShipPicture(int k) const { return *PTC.at(Slot(k)); }

protected:
    // The battle needs this window: its title bar cannot close it. It is
    // hidden at the end of the game and goes with the program.
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    // What a cell of the board tells: what the player knows of it.
    [[nodiscard]] QString CellDescription(CellIndex cell) const;

    // ComputerView: what the battle changed, shown.
    void CellChanged(CellIndex cell) override;
    void HeadersChanged() override;
    void MarkersChanged() override;
    void VisibilityChanged() override;
    // The cell just fired at tells the whole turn: its result, a sinking, and
    // the computer's reply on the other window, which a screen reader
    // following the focus here would not hear otherwise.
    void TurnPlayed() override;

    Battle& battle_;

    BoardControls board_;
    FrameBox* FRMSituazione = nullptr;
    std::array<ColourBox*, FleetSize> PTC{};
    std::array<ColourBox*, FleetSize> PTCBomba{};
};
