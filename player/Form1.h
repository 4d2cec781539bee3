#pragma once

#include "model/Ships.h"
#include "rules/Placement.h"
#include "rules/PlayerScreen.h"
#include "toolkit/BoardControls.h"
#include "toolkit/OptionButton.h"

#include <QMainWindow>
#include <array>

class QAction;
class FrameBox;
class QMenu;
class QPushButton;

// The player window, the program's start-up window: the player's own board,
// the controls that lay out the player's fleet with a live preview, the
// status of the player's fleet and the menus: a view of the player's side of
// the game. It builds the controls, hands every action to the placement rules
// and shows what they say.
class Form1 final : public QMainWindow, private PlayerView {
    Q_OBJECT
public:
    explicit Form1(Placement& placement);
    ~Form1() override;

    // The rules behind this window, for the game's pictures and its tests.
    [[nodiscard]] const Placement& Rules() const { return placement_; }

    // Controls, for synthesised input and read-back in the game's pictures and tests.
    [[nodiscard]] const BoardControls& Board() const { return board_; }
    [[nodiscard]] ColourBox& PlayerCell(CellIndex cell) const;
    [[nodiscard]] OptionButton& ShipOption(int ship) const { return *OPTNave.at(Slot(ship)); }
    [[nodiscard]] OptionButton& HorizontalOption() const { return *OPTOrizzontale; }
    [[nodiscard]] OptionButton& VerticalOption() const { return *OPTVerticale; }
    [[nodiscard]] QPushButton& OkButton() const { return *CMDOk; }
    [[nodiscard]] QPushButton& CancelButton() const { return *CMDannulla; }
    [[nodiscard]] QAction& NewGameItem() const { return *MNTNuova; }
    [[nodiscard]] QAction& ExitItem() const { return *EdtEsci; }
    [[nodiscard]] QMenu& FileMenu() const { return *fileMenu_; }
    [[nodiscard]] QMenu& MoveShipMenu() const { return *EDTModifica; }
    [[nodiscard]] QAction& MoveShipItem(int ship) const { return *EDTNave.at(Slot(ship)); }
    [[nodiscard]] ColourBox& ShipPicture(int shipNumber) const;
    // Status square k (1..length, 1 rightmost) of ship number 1..5.
    [[nodiscard]] ColourBox& StatusSquare(int shipNumber, int k) const;
    // Sunk marker 0..4, of ship number marker + 1.
    [[nodiscard]] QWidget& SunkMarker(int marker) const;
    [[nodiscard]] QWidget& Splash() const;
    [[nodiscard]] QPushButton& StartButton() const { return *CMDIncomincia; }
    [[nodiscard]] FrameBox& FleetFrame() const { return *Frame1; }
    [[nodiscard]] FrameBox& StatusFrame() const { return *FRMSituazione; }
    [[nodiscard]] FrameBox& OrientationFrame() const { return *Frame7; }

protected:
    // Closing the player window ends the program, battle or not.
    void closeEvent(QCloseEvent* event) override;

private:
    // Layout (Form1.cpp).
    void BuildControls();
    void BuildFleetFrame(QWidget* client);
    void BuildStatusPanel(QWidget* client);
    void BuildSplash(QWidget* client);
    void BuildMenus();
    void ConnectEvents();

    void FocusAfterPlacement();
    // What a cell of the player's board tells a screen reader.
    [[nodiscard]] QString CellDescription(CellIndex cell) const;

    // PlayerView: what the rules changed, shown (Form1View.cpp).
    void CellChanged(CellIndex cell) override;
    void HeadersChanged() override;
    void ControlChanged(Control control, int ship) override;
    void ShowSplash();
    void FleetStatusChanged() override;
    // The news of a drop or a removal, for a screen reader following the
    // focus on the board: which ship, and which are left to place, or that
    // "Ok" waits.
    void FleetNewsChanged() override;
    void ShowEverything();

    Placement& placement_;

    // Controls.
    BoardControls board_;
    ColourBox* PTCSfondo = nullptr;
    QPushButton* CMDIncomincia = nullptr;
    FrameBox* Frame1 = nullptr;
    std::array<OptionButton*, FleetSize> OPTNave{};
    FrameBox* Frame7 = nullptr;
    OptionButton* OPTOrizzontale = nullptr;
    OptionButton* OPTVerticale = nullptr;
    QPushButton* CMDOk = nullptr;
    QPushButton* CMDannulla = nullptr;
    FrameBox* FRMSituazione = nullptr;
    // The picture control array has indices 0, 1, 3, 4 and 5: ship 3's picture is index 5.
    std::array<ColourBox*, 6> Picture1{};
    std::array<ColourBox*, FleetSize> PTCBomba{};
    // PCT1..PCT5: squares [ship number][1..length], index 1 rightmost.
    std::array<std::array<ColourBox*, LongestShip + 1>, ShipNumberSlots> PCT{};
    QMenu* fileMenu_ = nullptr;
    QAction* MNTNuova = nullptr;
    QAction* EdtEsci = nullptr;
    QMenu* EDTModifica = nullptr;
    std::array<QAction*, FleetSize> EDTNave{};
};
