#pragma once

#include "computer/Form2.h"
#include "computer/PlayerWindow.h"
#include "model/Module1.h"
#include "model/Ships.h"
#include "toolkit/BoardControls.h"
#include "toolkit/OptionButton.h"
#include "toolkit/Platform.h"

#include <QMainWindow>
#include <array>
#include <memory>

class QAction;
class FrameBox;
class QMenu;
class QPushButton;

// The player window, the program's start-up window: the player's own board,
// the controls that lay out the player's fleet with a live preview, the
// status of the player's fleet and the menus. It creates the computer window
// the first time it asks about it and hands the battle over to it with "Ok".
class Form1 final : public QMainWindow, public PlayerWindow {
    Q_OBJECT
public:
    // The player's fleet layout, by ship index 0..4.
    struct ShipPlacement {
        // Slot 0 is the cell the ship was dropped on, then the cells to its
        // right (across) or below it (down); slots past its length hold 0.
        std::array<CellIndex, LongestShip> cells{};
        bool placed = false;
    };

    Form1(Module1& shared, Platform& platform);
    ~Form1() override;

    // PlayerWindow: what the battle paints on this window.
    ColourBox& PlayerCell(CellIndex cell) override;
    ColourBox& StatusSquare(int shipNumber, int k) override;
    QWidget& SunkMarker(int marker) override;
    QWidget& Splash() override;
    QPushButton& StartButton() override;

    // The computer window, created hidden (its load runs first) on the first
    // question about it; the player window never destroys it.
    Form2& TheForm2();
    [[nodiscard]] bool Form2Exists() const { return form2 != nullptr; }

    // Controls and state, read by the game's pictures and its tests.
    [[nodiscard]] const BoardControls& Board() const { return board; }
    [[nodiscard]] OptionButton& ShipOption(int ship) const { return *OPTNave.at(Slot(ship)); }
    [[nodiscard]] OptionButton& HorizontalOption() const { return *OPTOrizzontale; }
    [[nodiscard]] OptionButton& VerticalOption() const { return *OPTVerticale; }
    [[nodiscard]] QPushButton& OkButton() const { return *CMDOk; }
    [[nodiscard]] QPushButton& CancelButton() const { return *CMDannulla; }
    [[nodiscard]] QAction& NewGameItem() const { return *MNTNuova; }
    [[nodiscard]] QAction& ExitItem() const { return *EdtEsci; }
    [[nodiscard]] QMenu& FileMenu() const { return *fileMenu; }
    [[nodiscard]] QMenu& MoveShipMenu() const { return *EDTModifica; }
    [[nodiscard]] QAction& MoveShipItem(int ship) const { return *EDTNave.at(Slot(ship)); }
    [[nodiscard]] ColourBox& ShipPicture(int shipNumber) const;
    [[nodiscard]] FrameBox& FleetFrame() const { return *Frame1; }
    [[nodiscard]] FrameBox& StatusFrame() const { return *FRMSituazione; }
    [[nodiscard]] FrameBox& OrientationFrame() const { return *Frame7; }
    [[nodiscard]] const ShipPlacement& PlacedShip(int ship) const { return ShipTable.at(Slot(ship)); }
    [[nodiscard]] int SelectedShip() const { return selectedShip; }
    [[nodiscard]] bool Placing() const { return placing; }
    [[nodiscard]] bool PreviewValid() const { return previewValid; }
    [[nodiscard]] bool Collision() const { return collision; }
    [[nodiscard]] const std::array<int, LongestShip>& Preview() const { return preview; }
    [[nodiscard]] CellIndex LastSeenCell() const { return lastCell; }
    [[nodiscard]] bool BattleStarted() const { return battleStarted; }

protected:
    // Closing the player window ends the program, battle or not.
    void closeEvent(QCloseEvent* event) override;

private:
    static std::size_t Slot(int n) { return static_cast<std::size_t>(n); }

    // Layout (Form1.cpp).
    void BuildControls();
    void BuildFleetFrame(QWidget* client);
    void BuildStatusPanel(QWidget* client);
    void BuildSplash(QWidget* client);
    void BuildMenus();
    void ConnectEvents();

    // Start and end (Form1.cpp).
    void Form_Load();
    void CMDIncomincia_Click();
    void MNTNuova_Click();
    void EdtEsci_Click();

    // The board's own procedures.
    void SplitCellIndex(CellIndex n);
    void HighlightHeaders();
    [[nodiscard]] ColourBox& Cell(int cell) const;
    void ResetBoardColours();

    // Ship selection and placement (Form1Placement.cpp).
    void OPTNave_Click(int ship);
    void OPTOrizzontale_Click();
    void OPTVerticale_Click();
    void CMDannulla_Click();
    void LBLCella_Click(int index);
    void EDTModifica_Click();
    void EDTNave_Click(int ship);
    void BeginPlacement();
    void LockOtherShipOptions(int ship);
    void EndShipSelection();
    void CheckPlacementOutcome();
    void SelectPlacementMessage();
    void StoreShipPlacement();
    void PaintPlacedShips();
    void DescribeShipCells(const ShipPlacement& ship, int shipNumber);

    // Placement preview (Form1Preview.cpp).
    void LBLCella_MouseMove(int index);
    void ShowShipPreview(CellIndex c);
    void CheckColumnWrap();
    void ClearPreview();
    void CheckPreviewOverlap();
    void PaintPreviewCells(Colour colour);

    // Battle hand-over (Form1HandOver.cpp).
    void CMDOk_Click();
    void CommitFleetToGrid();
    void ResetFleetStatus();

    [[nodiscard]] Colour PaletteColour(int entry) const { return shared.PaletteColour(entry); }

    Module1& shared;
    Platform& platform;
    std::unique_ptr<Form2> form2;

    // Controls.
    BoardControls board;
    ColourBox* PTCSfondo = nullptr;
    QPushButton* CMDIncomincia = nullptr;
    FrameBox* Frame1 = nullptr;
    std::array<QWidget*, FleetSize> shipFrames{}; // Frame2, Frame5, Frame4, Frame6, Frame3
    std::array<OptionButton*, FleetSize> OPTNave{};
    FrameBox* Frame7 = nullptr;
    OptionButton* OPTOrizzontale = nullptr;
    OptionButton* OPTVerticale = nullptr;
    QPushButton* CMDOk = nullptr;
    QPushButton* CMDannulla = nullptr;
    FrameBox* FRMSituazione = nullptr;
    std::array<ColourBox*, 6> Picture1{}; // indices 0, 1, 3, 4, 5: ship 3's picture is index 5
    std::array<ColourBox*, FleetSize> PTCBomba{};
    // PCT1..PCT5: squares [ship number][1..length], index 1 rightmost.
    std::array<std::array<ColourBox*, LongestShip + 1>, FleetSize + 1> PCT{};
    QMenu* fileMenu = nullptr;
    QAction* MNTNuova = nullptr;
    QAction* EdtEsci = nullptr;
    QMenu* EDTModifica = nullptr;
    std::array<QAction*, FleetSize> EDTNave{};

    // Board split of the cell last given to SplitCellIndex.
    int cellColumn = 0;
    int cellRow = 0;
    int cellOffset = 0;

    // Ship selection and placement.
    int selectedShip = 0;
    int shipLength = 0;
    bool placing = false;
    bool horizontal = false;
    bool optionGuard = false;
    bool placementOk = false;
    int messageKind = 0;
    QString messagePrompt;
    QString messageTitle;
    std::array<ShipPlacement, FleetSize> ShipTable{};

    // Preview of the selected ship under the pointer.
    CellIndex lastCell = 0;
    std::array<int, LongestShip> preview{};
    std::array<int, LongestShip> previewColumns{};
    bool previewValid = false;
    bool collision = false;
    bool columnWrap = false;
    bool keepPreview = false;

    // Set by "Ok": from then on the player's board only receives the
    // computer's shots, and a click on it does nothing.
    bool battleStarted = false;
};
