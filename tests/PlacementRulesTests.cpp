// The player's side without windows: the preview and the drop it allows, the
// messages of a refused drop, and actions from controls that are covered or
// disabled, whatever made them.
#include "PreviewCases.h"
#include "RulesFixture.h"

#include <algorithm>
#include <functional>
#include <set>

namespace {

class PlacementRules : public RulesFixture {
protected:
    // After every click, and after "Annulla", the board shows the placed
    // ships and nothing else.
    void ExpectOnlyPlacedShips() {
        for (int cell = FirstCell; cell <= LastCell; ++cell) {
            const int n = Player().ShipOn(static_cast<CellIndex>(cell));
            EXPECT_EQ(Screen().cellColour.at(Slot(cell)),
                      n == 0 ? ButtonFaceColour : Palette(PaletteEntry::FirstShip + n - 1))
                << "cell " << cell;
        }
    }
};

TEST_F(PlacementRules, ThePreviewShowsWhereTheShipWouldLieAndDecidesTheDrop) {
    for (const PreviewCase& c : PreviewCases()) {
        SCOPED_TRACE(c.name);
        NewGame();
        Start();
        for (const Drop& drop : c.before) {
            Place(drop.ship, drop.cell, drop.across);
        }
        if (c.cancelledAt != 0) {
            Player().ChooseShip(0);
            Player().ChooseOrientation(true);
            PointAt(c.cancelledAt);
            Player().Cancel();
            ExpectOnlyPlacedShips();
        }
        ASSERT_TRUE(host.shown.empty());
        Player().ChooseShip(c.hover.ship);
        Player().ChooseOrientation(c.hover.across);
        // The first move of the new selection lands on the cell from elsewhere.
        Player().PointAt(50);
        Player().PointAt(static_cast<CellIndex>(c.hover.cell));

        const Colour red = Palette(PaletteEntry::Red);
        for (int cell = FirstCell; cell <= LastCell; ++cell) {
            const bool listed = std::find(c.red.begin(), c.red.end(), cell) != c.red.end();
            EXPECT_EQ(Screen().cellColour.at(Slot(cell)) == red, listed) << "red, cell " << cell;
        }
        for (const int cell : c.previewed) {
            EXPECT_EQ(Screen().cellColour.at(Slot(cell)), Palette(PaletteEntry::FirstPreview + c.hover.ship))
                << "cell " << cell;
        }
        for (const int cell : c.neutral) {
            EXPECT_EQ(Screen().cellColour.at(Slot(cell)), ButtonFaceColour) << "cell " << cell;
        }
        EXPECT_EQ(Player().PreviewValid(), c.valid);
        EXPECT_EQ(Player().Collision(), c.collision);
        // The screen tells the same verdict on the cell the preview starts from.
        const auto expectVerdict = [&c](const DropVerdict& verdict) {
            EXPECT_EQ(verdict.cell, c.hover.cell);
            EXPECT_EQ(verdict.shipNumber, ShipNumberOf(c.hover.ship));
            EXPECT_EQ(verdict.across, c.hover.across);
            EXPECT_EQ(verdict.outcome.placementOk, !c.refusal);
            if (c.refusal) {
                EXPECT_EQ(verdict.outcome.messageKind, *c.refusal);
            }
        };
        expectVerdict(Screen().verdict);
        host.onShow = [&](const RecordingHost::Message& /*message*/) {
            expectVerdict(Screen().verdict);
        };
        const int changesBefore = Screen().fleetNews.number;

        EXPECT_EQ(Player().Activate(static_cast<CellIndex>(c.hover.cell)), !c.refusal);
        host.onShow = nullptr;
        if (!c.refusal) {
            EXPECT_TRUE(host.shown.empty());
            EXPECT_TRUE(Player().PlacedShip(c.hover.ship).placed);
            EXPECT_EQ(Screen().verdict.cell, NoCell) << "no ship is selected any more";
            EXPECT_EQ(Screen().fleetNews.number, changesBefore + 1);
            EXPECT_EQ(Screen().fleetNews.change, FleetNews::Change::Placed);
            EXPECT_EQ(Screen().fleetNews.shipNumber, ShipNumberOf(c.hover.ship));
        } else {
            ASSERT_EQ(host.shown.size(), 1U);
            EXPECT_EQ(host.shown.back().prompt, Placement::SelectPlacementMessage(*c.refusal).prompt);
            EXPECT_FALSE(Player().PlacedShip(c.hover.ship).placed);
            EXPECT_EQ(Player().SelectedShip(), c.hover.ship);
            EXPECT_EQ(Screen().fleetNews.number, changesBefore) << "a refused drop changes nothing";
        }
        ExpectOnlyPlacedShips();
    }
}

TEST_F(PlacementRules, ARefusedDropNamesItsReasonAsTheMessagesRank) {
    struct Case {
        Refusal kind;
        const char* prompt;
        const char* title;
    };
    const Case cases[] = {
        {Refusal::NoShipSelected, "Selezionare la nave", "Nessuna nave selezionata"},
        {Refusal::OffTheBoard, "Posiziona la nave nella griglia", "Posizione fuori dalla griglia "},
        {Refusal::OnAnotherShip, "Non puoi posizionare la nave sopra un altra nave",
         "Collisione con un altra nave"},
    };
    for (const Case& c : cases) {
        const Placement::Message message = Placement::SelectPlacementMessage(c.kind);
        EXPECT_EQ(message.prompt, c.prompt);
        EXPECT_EQ(message.title, c.title);
    }
    Start();
    // No ship selected wins over everything; a ship selected but not yet
    // pointed anywhere is off the board.
    EXPECT_EQ(Player().CheckPlacementOutcome().messageKind, Refusal::NoShipSelected);
    Player().ChooseShip(2);
    EXPECT_FALSE(Player().CheckPlacementOutcome().placementOk);
    EXPECT_EQ(Player().CheckPlacementOutcome().messageKind, Refusal::OffTheBoard);
    Player().PointAt(1);
    EXPECT_TRUE(Player().CheckPlacementOutcome().placementOk);
}

// The verdict lies on the cell last moved onto while the preview on record
// was made there, in the orientation chosen now; a choice that leaves the
// preview behind takes it away until the preview is made again.
TEST_F(PlacementRules, TheVerdictFollowsThePreviewOnRecord) {
    Start();
    Place(0, 1, true);
    Player().ChooseShip(3);
    EXPECT_EQ(Screen().verdict.cell, NoCell) << "a new selection has no preview yet";
    Player().ChooseOrientation(true);
    PointAt(11); // the Fregata across from 11 meets the submarine on 11
    EXPECT_EQ(Screen().verdict.cell, 11);
    EXPECT_EQ(Screen().verdict.outcome.messageKind, Refusal::OnAnotherShip);
    Player().ChooseOrientation(false);
    EXPECT_EQ(Screen().verdict.cell, NoCell) << "turned: the preview is the other way";
    Player().ChooseOrientation(true);
    EXPECT_EQ(Screen().verdict.cell, 11) << "turned back: the preview on record fits again";
    PointAt(95);
    EXPECT_EQ(Screen().verdict.cell, 95);
    EXPECT_FALSE(Screen().verdict.outcome.placementOk);
    EXPECT_EQ(Screen().verdict.outcome.messageKind, Refusal::OffTheBoard);
    Player().Cancel();
    EXPECT_EQ(Screen().verdict.cell, NoCell);
}

// Each drop and each removal is news, with the ships still to place after
// it, in the fleet's order.
TEST_F(PlacementRules, DropsAndRemovalsAreNewsWithTheShipsStillToPlace) {
    Start();
    PlaceStandardFleet();
    EXPECT_EQ(Screen().fleetNews.number, FleetSize);
    EXPECT_EQ(Screen().fleetNews.change, FleetNews::Change::Placed);
    EXPECT_EQ(Screen().fleetNews.shipNumber, ShipNumberOf(FleetSize - 1));
    EXPECT_TRUE(Screen().fleetNews.stillToPlace.empty());
    Player().OpenMoveShipMenu();
    Player().PickShipToMove(3);
    EXPECT_EQ(Screen().fleetNews.number, FleetSize + 1);
    EXPECT_EQ(Screen().fleetNews.change, FleetNews::Change::Removed);
    EXPECT_EQ(Screen().fleetNews.shipNumber, 4);
    EXPECT_EQ(Screen().fleetNews.stillToPlace, std::vector<int>{4});
    Player().Cancel();
    Player().OpenMoveShipMenu();
    Player().PickShipToMove(1);
    EXPECT_EQ(Screen().fleetNews.stillToPlace, (std::vector<int>{2, 4}));
    EXPECT_EQ(Screen().fleetNews.number, FleetSize + 2);
}

TEST_F(PlacementRules, NothingCoveredOrDisabledActs) {
    // The splash covers the board and the fleet frame: only the start button
    // and the menus act.
    const PlayerScreen before = Screen();
    Player().ChooseShip(0);
    Player().ChooseOrientation(false);
    Player().PointAt(5);
    Player().Activate(5);
    Player().Cancel();
    Player().ConfirmFleet();
    EXPECT_EQ(Player().SelectedShip(), NoShipSelected);
    EXPECT_TRUE(Player().Horizontal());
    EXPECT_EQ(Player().LastSeenCell(), 0);
    EXPECT_EQ(game->Computer(), nullptr) << "no pointer has reached the board";
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(Screen().cellColour, before.cellColour);
    EXPECT_FALSE(Screen().shipOption.at(0).value);

    Start();
    Player().Cancel();       // disabled: no ship is selected
    Player().ConfirmFleet(); // disabled: the fleet is not complete
    Player().ChooseShip(1);
    Player().ChooseShip(3); // disabled while ship 1 is selected
    EXPECT_EQ(Player().SelectedShip(), 1);
    EXPECT_FALSE(Screen().shipOption.at(3).value);
    Player().OpenMoveShipMenu();
    Player().PickShipToMove(0); // not placed: its item is disabled
    EXPECT_EQ(Player().SelectedShip(), 1);
    Player().PointAt(0);
    Player().PointAt(101);
    Player().Activate(0);
    EXPECT_EQ(Player().LastSeenCell(), 0) << "no such cell";
    EXPECT_TRUE(host.shown.empty());
}

TEST_F(PlacementRules, TheOptionsFollowTheSelectionAndOkTheWholeFleet) {
    Start();
    Player().ChooseShip(2);
    for (int ship = 0; ship < FleetSize; ++ship) {
        EXPECT_EQ(Screen().shipOption.at(static_cast<std::size_t>(ship)).enabled, ship == 2) << ship;
    }
    EXPECT_TRUE(Screen().cancelEnabled);
    PointAt(3);
    Player().Activate(3);
    EXPECT_TRUE(Screen().shipOption.at(2).value) << "the ship placed last stays checked";
    EXPECT_FALSE(Screen().shipOption.at(2).enabled);
    EXPECT_FALSE(Screen().cancelEnabled);
    const int order[] = {4, 0, 3, 1};
    const int cells[] = {9, 1, 7, 5};
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(Screen().okEnabled);
        Place(order[k], cells[k], true);
    }
    EXPECT_TRUE(host.shown.empty());
    EXPECT_TRUE(Screen().okEnabled);
    // Moving a ship of the complete fleet takes it off and selects it.
    Player().OpenMoveShipMenu();
    EXPECT_EQ(Screen().moveItemEnabled, (std::array<bool, FleetSize>{true, true, true, true, true}));
    Player().PickShipToMove(3);
    EXPECT_FALSE(Screen().okEnabled);
    EXPECT_EQ(Player().SelectedShip(), 3);
    EXPECT_EQ(Screen().cellColour.at(7), ButtonFaceColour);
    Place(3, 8, true);
    EXPECT_TRUE(Screen().okEnabled);
}

} // namespace

namespace {

// The pointer, or the keyboard's focus cell, already rests on the cell when
// the ship is chosen or turned: no move onto it comes before the drop, and
// the drop still goes where the player aims.
TEST_F(PlacementRules, ADropGoesWhereThePlayerAimsWithoutAMoveFirst) {
    struct Case {
        const char* name;
        std::function<void()> before; // ends with the aim resting on the cell
        int ship;
        int cell;
        std::vector<int> cells; // where the ship lies after the drop
        const char* message;    // the prompt of a refused drop, nullptr if dropped
    };
    const Case cases[] = {
        {"pointed at before the ship was chosen",
         [this] {
             Player().PointAt(34);
         },
         2,
         34,
         {34, 44, 54},
         nullptr},
        {"after \"Annulla\" on the same cell",
         [this] {
             Player().ChooseShip(0);
             Player().PointAt(34);
             Player().Cancel();
         },
         4,
         34,
         {34, 44, 54, 64, 74},
         nullptr},
        {"after \"Modifica Posizione\" on the same cell",
         [this] {
             Place(1, 34, true);
             Player().OpenMoveShipMenu();
             Player().PickShipToMove(1);
         },
         1,
         34,
         {34, 44, 54},
         nullptr},
        {"turned after its preview, which left the board",
         [this] {
             Player().ChooseShip(3);
             PointAt(95);
             Player().ChooseOrientation(false);
         },
         3,
         95,
         {95, 96, 97, 98},
         nullptr},
        {"on the ship just placed there",
         [this] {
             Place(0, 34, true);
         },
         1,
         34,
         {},
         "Non puoi posizionare la nave sopra un altra nave"},
        {"really off the board",
         [this] {
             Player().PointAt(91);
         },
         4,
         91,
         {},
         "Posiziona la nave nella griglia"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewGame();
        Start();
        c.before();
        host.shown.clear();
        Player().ChooseShip(c.ship); // already selected after "Modifica Posizione": no change
        ASSERT_EQ(Player().SelectedShip(), c.ship);
        const bool dropped = Player().Activate(static_cast<CellIndex>(c.cell));
        EXPECT_EQ(dropped, c.message == nullptr);
        if (c.message != nullptr) {
            ASSERT_EQ(host.shown.size(), 1U);
            EXPECT_EQ(host.shown.back().prompt, c.message);
            continue;
        }
        EXPECT_TRUE(host.shown.empty());
        const Placement::ShipPlacement& placed = Player().PlacedShip(c.ship);
        for (std::size_t k = 0; k < placed.cells.size(); ++k) {
            EXPECT_EQ(placed.cells.at(k), k < c.cells.size() ? c.cells.at(k) : 0) << "slot " << k;
        }
    }
}

} // namespace
