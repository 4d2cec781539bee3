// The battle: "Ok" hands the fleet over, the player fires on the computer
// window, the computer answers every shot at once, and the game ends in
// victory or defeat.
#include "GameFixture.h"
#include "testsupport/Cells.h"
#include "toolkit/ColourBox.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <vector>

namespace {

// Runs the battle through the real Qt windows: each test begins with the standard fleet placed,
// "Ok" already given and no shot fired.
class Battle : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartWithButton();
        PlaceStandardFleet();
        StartBattle();
    }
    Form2& Computer() { return TheForm2(); }
    std::vector<int> ComputerCells(bool ships) const { return CellsWith(Shared().ComputerGrid, ships); }
    // Counts the computer's shots from the marks on the player's grid. This is independent of the
    // rules' own computerShots, so tests can compare the two.
    int PlayerCellsFiredAt() const {
        return static_cast<int>(
            std::count_if(Shared().PlayerGrid.begin(), Shared().PlayerGrid.end(), [](const GridCell& cell) {
                return cell.shot;
            }));
    }
};

// Checks what the hand-over leaves behind on both windows before the first shot.
TEST_F(Battle, OkHandsTheFleetOverToTheBattle) {
    EXPECT_TRUE(Computer().isVisible());
    EXPECT_EQ(Computer().windowTitle(), QStringLiteral("Navi Computer"));
    EXPECT_FALSE(Computer().windowIcon().isNull());
    EXPECT_TRUE(Shared().PlayerTurn);
    EXPECT_FALSE(form1->OkButton().isEnabled());
    EXPECT_FALSE(form1->MoveShipMenu().menuAction()->isEnabled());
    int numbered = 0;
    for (int cell = 1; cell <= 100; ++cell) {
        const int n = Shared().PlayerGrid.at(static_cast<std::size_t>(cell)).shipNumber;
        const QString caption = form1->PlayerCell(static_cast<CellIndex>(cell)).Caption();
        // Water must have an empty caption, not "0", so the number appears on ship cells only.
        EXPECT_EQ(caption, n == 0 ? QString() : QString::number(n)) << cell;
        numbered += n != 0 ? 1 : 0;
    }
    EXPECT_EQ(numbered, 17);
    // Cells ten apart are neighbours in the same row, so ship 5 runs over 9, 19, 29, 39 and 49;
    // both its ends are checked.
    EXPECT_EQ(Shared().PlayerGrid.at(9).shipNumber, 5);
    EXPECT_EQ(Shared().PlayerGrid.at(49).shipNumber, 5);
    for (int n = 1; n <= 5; ++n) {
        for (int k = 1; k <= ShipLengthOf(n); ++k) {
            EXPECT_EQ(form1->StatusSquare(n, k).BackColour(), PaletteColour(PaletteEntry::FleetStatus));
        }
    }
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(form1->Board().TXTIdendificatore.at(static_cast<std::size_t>(k))->BackColour(),
                  PaletteColour(PaletteEntry::Header));
        EXPECT_EQ(form1->Board().TXTIdeRiga.at(static_cast<std::size_t>(k))->BackColour(),
                  PaletteColour(PaletteEntry::Header));
    }
    // The player window's headers no longer follow the pointer.
    MoveTo(77);
    // Cell 77 lies in the seventh row, whose header has index 6. It would be highlighted if the
    // headers still followed the pointer.
    EXPECT_EQ(form1->Board().TXTIdeRiga.at(6)->BackColour(), PaletteColour(PaletteEntry::Header));
    // The computer's own layout is never shown.
    for (int cell = 1; cell <= 100; ++cell) {
        ASSERT_EQ(ComputerCellColour(cell), ButtonFaceColour);
    }
}

// One miss and one hit are each answered once: a hit gives the player no extra turn.
TEST_F(Battle, EveryShotIsAnsweredByOneComputerShot) {
    const int water = ComputerCells(false).front();
    const int ship = ComputerCells(true).front();
    FireAt(water);
    EXPECT_EQ(ComputerCellColour(water), PaletteColour(PaletteEntry::Miss));
    EXPECT_EQ(PlayerCellsFiredAt(), 1);
    FireAt(ship);
    EXPECT_EQ(ComputerCellColour(ship), PaletteColour(PaletteEntry::Red));
    EXPECT_EQ(PlayerCellsFiredAt(), 2);
    EXPECT_EQ(Computer().Rules().Hunt().computerShots, 2);
    EXPECT_TRUE(Shared().PlayerTurn);
    // Each computer shot is painted on the player's board.
    for (int cell = 1; cell <= 100; ++cell) {
        const GridCell& c = Shared().PlayerGrid.at(static_cast<std::size_t>(cell));
        // Four cases. An untouched cell keeps its ship's colour, ship 1 using palette entry 0, or
        // the plain button face for water. A cell fired at is red on a ship and the miss colour on
        // water.
        const Colour expected =
            !c.shot
                ? (c.shipNumber != 0 ? PaletteColour(c.shipNumber - 1) : ButtonFaceColour)
                : (c.shipNumber != 0 ? PaletteColour(PaletteEntry::Red) : PaletteColour(PaletteEntry::Miss));
        EXPECT_EQ(CellColour(cell), expected) << cell;
    }
    EXPECT_TRUE(host.shown.empty());
}

TEST_F(Battle, RefusedShotsExplainThemselves) {
    const int water = ComputerCells(false).front();
    FireAt(water);
    FireAt(water);
    ASSERT_EQ(host.shown.size(), 1U);
    EXPECT_EQ(LastPrompt(), QStringLiteral("Scegli un altra casella"));
    EXPECT_EQ(LastTitle(), QStringLiteral("   CASELLA GIA UTILIZZATA   "));
    EXPECT_EQ(Computer().Rules().PlayerShots(), 1); // no shot fired
    EXPECT_EQ(PlayerCellsFiredAt(), 1);             // and none answered

    // The reply comes within the same click, so the turn is back with the player before a test can
    // click again. It is taken away by hand to reach this refusal.
    Shared().PlayerTurn = false;
    // A water cell not used yet, so the refusal can come only from the turn and not from the used
    // cell.
    FireAt(ComputerCells(false).back());
    EXPECT_EQ(LastPrompt(), QStringLiteral("Aspetta il tuo turno"));
    EXPECT_EQ(LastTitle(), QStringLiteral("  ELABORAZIONE DELLE INFORMAZIONI   "));
    EXPECT_EQ(Computer().Rules().PlayerShots(), 1);
    EXPECT_EQ(PlayerCellsFiredAt(), 1);
}

TEST_F(Battle, ComputerHitsRedTheSquaresFromLeftToRightAndSinks) {
    // The submarine lies on 1 and 11. The search draws 1, the probe 11.
    const std::vector<int> water = ComputerCells(false);
    // A draw of 0 makes the search take the lowest cell, 1, where the submarine lies.
    random.script = {0.0F};
    FireAt(water.at(0));
    EXPECT_EQ(CellColour(1), PaletteColour(PaletteEntry::Red));
    // Squares are numbered from the right, so on a ship of two the first hit reddens square 2 and
    // the second reddens square 1.
    EXPECT_EQ(form1->StatusSquare(1, 2).BackColour(), PaletteColour(PaletteEntry::Red));
    EXPECT_EQ(form1->StatusSquare(1, 1).BackColour(), PaletteColour(PaletteEntry::FleetStatus));
    EXPECT_EQ(Computer().Rules().Hunt().lastHit, 1);
    // Markers on the windows are counted from 0, so marker 0 belongs to ship 1.
    EXPECT_FALSE(form1->SunkMarker(0).isVisible());
    random.script = {0.0F}; // right of 1: 11
    FireAt(water.at(1));
    EXPECT_EQ(form1->StatusSquare(1, 1).BackColour(), PaletteColour(PaletteEntry::Red));
    EXPECT_TRUE(form1->SunkMarker(0).isVisible());
    EXPECT_EQ(Computer().Rules().PlayerSunk(), 1);
    EXPECT_EQ(Computer().Rules().Hunt().lastHit, 0);
    // One ship lost does not end the game, so the battle window stays open.
    EXPECT_TRUE(Computer().isVisible());
}

// Fires at nothing but ship cells, so the number of shots in the victory message must equal the 17
// cells of the fleet.
TEST_F(Battle, SeventeenHitsWinTheGame) {
    const std::vector<int> ships = ComputerCells(true);
    ASSERT_EQ(ships.size(), 17U);
    int sunk = 0;
    for (const int cell : ships) {
        const int n = Shared().ComputerGrid.at(static_cast<std::size_t>(cell)).shipNumber;
        // Read before the shot: if one cell of ship n is left, the shot about to be fired sinks
        // it.
        const int leftBefore = Computer().Rules().ComputerShipsLeft(n);
        FireAt(cell);
        if (leftBefore == 1) {
            ++sunk;
            // The marker shows at once, with the sinking shot.
            EXPECT_TRUE(Computer().SunkMarker(n - 1).isVisible() || sunk == 5);
        }
    }
    ASSERT_EQ(host.shown.size(), 1U);
    EXPECT_EQ(LastPrompt(), QStringLiteral("Complimenti, hai vinto in 17 colpi"));
    EXPECT_EQ(LastTitle(), QStringLiteral("VITTORIA"));
    EXPECT_EQ(Computer().Rules().Hunt().computerShots, 16); // the winning shot is not answered
    EXPECT_EQ(PlayerCellsFiredAt(), 16);
    EXPECT_FALSE(Computer().isVisible());
    EXPECT_TRUE(form1->Splash().isVisible());
    EXPECT_EQ(form1->StartButton().text(), QStringLiteral("Fine"));
    for (int marker = 0; marker < 5; ++marker) {
        // isHidden looks at the widget's own state, while isVisible would be false for each marker
        // now that its window is closed.
        EXPECT_FALSE(Computer().SunkMarker(marker).isHidden());
    }
    // With the caption "Fine" the start button ends the program instead of starting a game.
    Click(form1->StartButton());
    EXPECT_EQ(host.ends, 1);
}

// Plays until the computer wins, then checks that the message, the grid and the rules agree on the
// number of its shots.
TEST_F(Battle, LosingTheFleetEndsTheGameInDefeat) {
    std::vector<int> shots = ComputerCells(false);
    const std::vector<int> ships = ComputerCells(true);
    // Leaving out one ship cell makes a player victory impossible, whatever the computer draws.
    shots.insert(shots.end(), ships.begin(), ships.end() - 1); // never the winning cell
    for (const int cell : shots) {
        // The window closes at the defeat, which usually comes before the list is used up; a shot
        // after that would have no battle to go to.
        if (!Computer().isVisible()) {
            break;
        }
        FireAt(cell);
    }
    ASSERT_FALSE(host.shown.empty());
    const int fired = PlayerCellsFiredAt();
    // The number in the message is the computer's count of shots, taken here from the marked cells
    // because the length of the game depends on the draws.
    EXPECT_EQ(LastPrompt(), QStringLiteral("Mi dispiace, hai perso in %1 colpi").arg(fired));
    EXPECT_EQ(LastTitle(), QStringLiteral("Tutta la tua flotta è stata distrutta"));
    EXPECT_EQ(host.shown.size(), 1U);
    EXPECT_EQ(Computer().Rules().Hunt().computerShots, fired);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_FALSE(form1->SunkMarker(n - 1).isHidden());
        // Every square of every ship must be red: each hit reddens one square, and the fleet is
        // lost only when all have been hit.
        for (int k = 1; k <= ShipLengthOf(n); ++k) {
            EXPECT_EQ(form1->StatusSquare(n, k).BackColour(), PaletteColour(PaletteEntry::Red));
        }
    }
    EXPECT_FALSE(Computer().isVisible());
    EXPECT_TRUE(form1->Splash().isVisible());
    EXPECT_EQ(form1->StartButton().text(), QStringLiteral("Fine"));
}

// A second shot from the same double click would land on a cell just used and bring up the refusal
// message, so an empty message list matters as much as the count of one.
TEST_F(Battle, ADoubleClickFiresOneShot) {
    const int water = ComputerCells(false).front();
    IndexedLabel& label = *Computer().Board().LBLCella.at(static_cast<std::size_t>(water));
    MoveOnto(label);
    QTest::mouseDClick(&label, Qt::LeftButton);
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(Computer().Rules().PlayerShots(), 1);
    EXPECT_EQ(PlayerCellsFiredAt(), 1);
}

TEST_F(Battle, ThePlayerBoardIgnoresClicksDuringTheBattle) {
    FireAt(ComputerCells(false).front());
    // The colours are saved after the computer's reply, so any later difference comes from the
    // clicks on the player's board.
    std::vector<Colour> before;
    for (int cell = 1; cell <= 100; ++cell) {
        before.push_back(CellColour(cell));
    }
    for (const int cell : {1, 50, 100}) {
        MoveTo(cell);
        ClickCell(cell);
    }
    EXPECT_TRUE(host.shown.empty());
    for (int cell = 1; cell <= 100; ++cell) {
        // The saved list starts at index 0 and the cells at 1, hence the shift by one.
        EXPECT_EQ(CellColour(cell), before.at(static_cast<std::size_t>(cell - 1))) << cell;
    }
}

// A close request to the battle window is turned down and does not end the program; the player
// window's menu item does.
TEST_F(Battle, TheComputerWindowCannotBeClosedButExitStillEnds) {
    Computer().close();
    EXPECT_TRUE(Computer().isVisible());
    EXPECT_EQ(host.ends, 0);
    Choose(form1->FileMenu(), form1->ExitItem());
    EXPECT_EQ(host.ends, 1);
}

TEST_F(Battle, ComputerHeadersFollowThePointer) {
    const BoardControls& board = Computer().Board();
    MoveOnto(*board.LBLCella.at(12));
    // Moving from 12 to 13 stays in the second column and goes from the second row to the third.
    // The column header must stay lit, while the second row's header must lose its highlight.
    MoveOnto(*board.LBLCella.at(13));
    const Colour highlight = PaletteColour(PaletteEntry::HeaderHighlight);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(board.TXTIdendificatore.at(static_cast<std::size_t>(k))->BackColour(),
                  k == 1 ? highlight : PaletteColour(PaletteEntry::Header));
        EXPECT_EQ(board.TXTIdeRiga.at(static_cast<std::size_t>(k))->BackColour(),
                  k == 2 ? highlight : PaletteColour(PaletteEntry::Header));
    }
}

} // namespace

namespace {

TEST_F(Battle, AScreenReaderHearsEachCellAndItsState) {
    // The tens give the column and the units the row: 34 is three full columns of ten plus four,
    // so column 4, row D.
    EXPECT_EQ(NameOf(form1->PlayerCell(34)), QStringLiteral("Colonna 4, riga D"));
    EXPECT_EQ(NameOf(form1->PlayerCell(100)), QStringLiteral("Colonna 10, riga L"));
    // The player's own ships by name; untouched water says nothing.
    EXPECT_EQ(DescriptionOf(form1->PlayerCell(1)), QStringLiteral("Sottomarino"));
    EXPECT_EQ(DescriptionOf(form1->PlayerCell(2)), QString());
    // The ending agrees with the ship's gender: "affondato" for Motoscafo, "affondata" for
    // Fregata.
    EXPECT_EQ(NameOf(form1->SunkMarker(1)), QStringLiteral("Motoscafo affondato"));
    EXPECT_EQ(NameOf(Computer().SunkMarker(3)), QStringLiteral("Fregata affondata"));
    // No hyphen for a screen reader to read out.
    EXPECT_EQ(NameOf(Computer().SunkMarker(4)), QStringLiteral("PortaAerei affondata"));
    EXPECT_EQ(NameOf(*form1->Board().TXTIdeRiga.at(9)), QStringLiteral("Riga L"));
    EXPECT_EQ(NameOf(*Computer().Board().TXTIdendificatore.at(0)), QStringLiteral("Colonna 1"));
    EXPECT_EQ(NameOf(*form1->Board().PCTSfondoGriglia.at(3)), QStringLiteral("Bordo della griglia"));
    // On the computer's board an untouched cell says only that it was not hit, never whether a
    // ship lies there.
    EXPECT_EQ(DescriptionOf(*Computer().Board().LBLCella.at(5)), QStringLiteral("non colpita"));

    random.script = {0.0F}; // the computer's search hits cell 1
    const int water = ComputerCells(false).front();
    FireAt(water);
    EXPECT_EQ(DescriptionOf(form1->PlayerCell(1)), QStringLiteral("Sottomarino colpito"));
    // The click made the cell the focus cell: it tells the turn, until the focus leaves.
    EXPECT_TRUE(DescriptionOf(*Computer().Board().LBLCella.at(static_cast<std::size_t>(water)))
                    .startsWith(QStringLiteral("Mancata. Il computer spara su Colonna 1, riga A")));
    // The status squares name their state, numbered as they lie, left to
    // right: the first hit reddens the leftmost.
    EXPECT_EQ(NameOf(form1->StatusSquare(1, 2)), QStringLiteral("Sottomarino, casella 1 di 2, colpita"));
    EXPECT_EQ(NameOf(form1->StatusSquare(1, 1)), QStringLiteral("Sottomarino, casella 2 di 2, intatta"));
    EXPECT_EQ(NameOf(form1->ShipPicture(1)), QStringLiteral("Sottomarino"));
    random.script = {0.0F}; // the probe goes right, to 11: the submarine sinks
    FireAt(ComputerCells(false).at(1));
    // The picture's name changes with the ship's state, so the sinking can be heard here as well
    // as on the marker.
    EXPECT_EQ(NameOf(form1->ShipPicture(1)), QStringLiteral("Sottomarino affondato"));
}

} // namespace
