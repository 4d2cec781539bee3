// The player window before the game: its layout, the splash and the ways to
// start and to end.
#include "GameFixture.h"
#include "toolkit/ColourBox.h"
#include "toolkit/FrameBox.h"
#include "toolkit/Twips.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace {

using StartScreen = GameFixture;

// Covering needs the sizes to agree: the splash is 521 x 409 from the origin, 12 pixels more each
// way than the 509 x 397 central widget.
TEST_F(StartScreen, OpensCoveredByTheSplash) {
    EXPECT_EQ(form1->windowTitle(), QStringLiteral("D i v a r  E v o d u r u "));
    EXPECT_EQ(form1->centralWidget()->size(), QSize(509, 397)); // 7635 x 5955 twips
    EXPECT_TRUE(form1->Splash().isVisible());
    EXPECT_EQ(form1->Splash().geometry(), QRect(0, 0, 521, 409));
    EXPECT_EQ(form1->StartButton().text(), QStringLiteral("Inizia una nuova partita"));
    EXPECT_TRUE(form1->StartButton().isVisible());
    EXPECT_TRUE(form1->StartButton().font().bold());
    EXPECT_TRUE(form1->NewGameItem().isEnabled());
    EXPECT_TRUE(form1->ExitItem().isEnabled());
    EXPECT_FALSE((Computer() != nullptr));
    // The splash lies above every other control.
    EXPECT_EQ(form1->centralWidget()->childAt(QPoint(200, 200)), &form1->Splash());
    EXPECT_FALSE(form1->windowIcon().isNull());
}

// Starting with the button leaves the menu item usable, while starting with the item turns it off.
// The test that picks the item after a win depends on this difference.
TEST_F(StartScreen, TheButtonUncoversTheBoardAndLeavesTheMenuItemEnabled) {
    StartWithButton();
    EXPECT_FALSE(form1->Splash().isVisible());
    EXPECT_FALSE(form1->StartButton().isVisible());
    EXPECT_TRUE(form1->NewGameItem().isEnabled());
    EXPECT_EQ(host.ends, 0);

    const BoardControls& board = form1->Board();
    EXPECT_TRUE(board.LBLCella.at(55)->isVisible());
    EXPECT_EQ(board.TXTIdendificatore.at(9)->Caption(), QStringLiteral("10"));
    // Index 9 is the tenth row. The Italian alphabet has no J or K, so its tenth letter is L.
    EXPECT_EQ(board.TXTIdeRiga.at(9)->Caption(), QStringLiteral("L"));
    EXPECT_EQ(board.TXTIdeRiga.at(0)->BackColour(), WindowBackgroundColour);
    EXPECT_FALSE(board.TXTIdeRiga.at(0)->isEnabled());
    EXPECT_EQ(form1->FleetFrame().Caption(), QStringLiteral(" LA FLOTTA"));
    EXPECT_EQ(form1->StatusFrame().Caption(), QStringLiteral("Situazione della flotta"));
    EXPECT_EQ(form1->OrientationFrame().Caption(), QStringLiteral("Posizionamento della nave"));
    EXPECT_FALSE(form1->OkButton().isEnabled());
    EXPECT_FALSE(form1->CancelButton().isEnabled());
    EXPECT_TRUE(form1->HorizontalOption().isChecked());
    EXPECT_FALSE(form1->VerticalOption().isChecked());
    // The accessors count differently: ShipOption and SunkMarker take the ship from 0,
    // ShipPicture, StatusSquare and ShipLengthOf from 1. For ship 4 the loop asks for option 4 but
    // picture 5.
    for (int ship = 0; ship < FleetSize; ++ship) {
        EXPECT_FALSE(form1->ShipOption(ship).isChecked());
        EXPECT_TRUE(form1->ShipOption(ship).isEnabled());
        EXPECT_FALSE(form1->SunkMarker(ship).isVisible());
        EXPECT_TRUE(form1->ShipPicture(ship + 1).isVisible());
        EXPECT_TRUE(form1->ShipPicture(ship + 1).HasPicture());
        for (int k = 1; k <= ShipLengthOf(ship + 1); ++k) {
            EXPECT_EQ(form1->StatusSquare(ship + 1, k).BackColour(), ButtonFaceColour);
        }
    }
    // The option and the menu item spell the same ship differently, with and without a hyphen, so
    // neither text can stand in for the other.
    EXPECT_EQ(form1->ShipOption(4).text(), QStringLiteral("Porta-Aerei"));
    EXPECT_EQ(form1->MoveShipItem(4).text(), QStringLiteral("PortaAerei"));
}

TEST_F(StartScreen, TheMenuItemUncoversTheBoardAndDisablesItself) {
    Choose(form1->FileMenu(), form1->NewGameItem());
    EXPECT_FALSE(form1->Splash().isVisible());
    EXPECT_FALSE(form1->StartButton().isVisible());
    EXPECT_FALSE(form1->NewGameItem().isEnabled());
    EXPECT_EQ(host.ends, 0);
}

TEST_F(StartScreen, ControlsLieAtTheirPlaces) {
    const BoardControls& board = form1->Board();
    // Cells: the tenth row at 4200 twips, cell 33 at 2160.
    EXPECT_EQ(board.LBLCella.at(1)->geometry(), QRect(73, 57, 17, 17));
    // Cells are numbered down the columns: 10 ends the first and 11 opens the second. At 15 twips
    // to the pixel, 4200 twips is 280 pixels.
    EXPECT_EQ(board.LBLCella.at(10)->geometry().top(), 280);
    EXPECT_EQ(board.LBLCella.at(33)->geometry().left(), 144);
    // Cells 33 and 34 share the fourth column, yet their left edges differ by one pixel: 2160 / 15
    // = 144 against 145. One common left edge for the column would fail here.
    EXPECT_EQ(board.LBLCella.at(34)->geometry().left(), 145);
    EXPECT_EQ(board.LBLCella.at(100)->geometry(), twips::ToPixels(4335, 4200, 255, 255));
    EXPECT_EQ(board.TXTIdendificatore.at(9)->geometry(), twips::ToPixels(4335, 480, 270, 285));
    EXPECT_EQ(board.TXTIdeRiga.at(3)->geometry(), twips::ToPixels(600, 1965, 270, 285));
    EXPECT_EQ(board.PCTSfondoGriglia.at(1)->geometry(), twips::ToPixels(4920, 120, 30, 4695));
    EXPECT_EQ(form1->FleetFrame().geometry(), twips::ToPixels(5160, 360, 2415, 3975));
    EXPECT_EQ(form1->OkButton().geometry(), twips::ToPixels(120, 3600, 975, 255));
    // Squares of the carrier: index 5 leftmost, 240 twips apart.
    EXPECT_EQ(form1->StatusSquare(5, 5).geometry(), twips::ToPixels(5520, 720, 255, 135));
    // Square 1 lies four steps to the right of square 5: 5520 + 4 * 240 = 6480.
    EXPECT_EQ(form1->StatusSquare(5, 1).geometry(), twips::ToPixels(6480, 720, 255, 135));
    // Two ship pictures and four markers lie on the window over the frame.
    EXPECT_EQ(form1->ShipPicture(4).parentWidget(), form1->centralWidget());
    EXPECT_EQ(form1->ShipPicture(4).geometry(), twips::ToPixels(4440, 5160, 770, 380));
    EXPECT_EQ(form1->SunkMarker(1).parentWidget(), &form1->StatusFrame());
    EXPECT_EQ(form1->SunkMarker(2).geometry(), twips::ToPixels(3120, 5280, 495, 327));
}

// The host counts the ends and the window stays usable, so one test can choose Exit twice. The
// second time a ship is selected but not yet placed.
TEST_F(StartScreen, ExitEndsTheProgramFromTheSplashAndDuringPlacement) {
    Choose(form1->FileMenu(), form1->ExitItem());
    EXPECT_EQ(host.ends, 1);
    StartWithButton();
    SelectShip(2);
    Choose(form1->FileMenu(), form1->ExitItem());
    EXPECT_EQ(host.ends, 2);
    EXPECT_TRUE(host.shown.empty());
}

TEST_F(StartScreen, ClosingThePlayerWindowEndsTheProgram) {
    form1->close();
    EXPECT_EQ(host.ends, 1);
}

// One button has two jobs: it starts the game and, once it reads Fine, ends the program. The count
// is still 0 before the click, so winning alone ends nothing.
TEST_F(StartScreen, TheButtonEndsTheProgramOnceItReadsFine) {
    StartWithButton();
    WinTheGame();
    EXPECT_TRUE(form1->Splash().isVisible());
    EXPECT_EQ(form1->StartButton().text(), QStringLiteral("Fine"));
    EXPECT_EQ(host.ends, 0);
    Click(form1->StartButton());
    EXPECT_EQ(host.ends, 1);
}

// The item is still enabled here only because the game began with the button. Choosing it hides
// the splash and disables the item, but opens no computer window and ends nothing.
TEST_F(StartScreen, AfterTheEndTheStillEnabledMenuItemOnlyUncoversTheBoard) {
    StartWithButton();
    WinTheGame();
    Choose(form1->FileMenu(), form1->NewGameItem());
    EXPECT_FALSE(form1->Splash().isVisible());
    EXPECT_FALSE(form1->StartButton().isVisible());
    EXPECT_FALSE(form1->NewGameItem().isEnabled());
    EXPECT_FALSE(TheForm2().isVisible());
    EXPECT_EQ(host.ends, 0);
}

// The headers are disabled text boxes on the window background: white from
// the first paint, before any pointer has crossed either board.
TEST_F(StartScreen, HeadersShowTheWindowBackgroundFromTheStart) {
    const auto expectWhite = [](const BoardControls& board, const char* window) {
        SCOPED_TRACE(window);
        for (ColourBox* header : {board.TXTIdendificatore.at(0), board.TXTIdeRiga.at(9)}) {
            ASSERT_FALSE(header->isEnabled());
            // The painted pixel is read because Qt can draw a disabled widget in other colours
            // than an enabled one. With one image pixel to a logical pixel, an 18 x 19 header is
            // sampled at (3, 9).
            const QImage shot = header->grab().toImage();
            EXPECT_EQ(shot.pixelColor(3, shot.height() / 2), QColor(Qt::white))
                << header->Caption().toStdString();
        }
    };
    StartWithButton();
    expectWhite(form1->Board(), "player window");
    PlaceStandardFleet();
    StartBattle();
    expectWhite(TheForm2().Board(), "computer window");
}

TEST_F(StartScreen, HeadersFollowThePointerOverThePlayerBoard) {
    StartWithButton();
    const BoardControls& board = form1->Board();
    const Colour white = PaletteColour(PaletteEntry::Header);
    const Colour highlight = PaletteColour(PaletteEntry::HeaderHighlight);
    MoveTo(55);
    // Cell 55 lies in column (55 - 1) / 10 = 5 and row (55 - 1) % 10 = 4, both counted from 0 like
    // the headers.
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(board.TXTIdendificatore.at(static_cast<std::size_t>(k))->BackColour(),
                  k == 5 ? highlight : white);
        EXPECT_EQ(board.TXTIdeRiga.at(static_cast<std::size_t>(k))->BackColour(), k == 4 ? highlight : white);
    }
    // The first move over the board created the computer window, hidden.
    ASSERT_TRUE((Computer() != nullptr));
    EXPECT_FALSE(TheForm2().isVisible());
    // Moving on must also restore the old headers: cell 100 gives index 9 for both, and column
    // header 5 turns white again.
    MoveTo(100);
    EXPECT_EQ(board.TXTIdendificatore.at(9)->BackColour(), highlight);
    EXPECT_EQ(board.TXTIdendificatore.at(5)->BackColour(), white);
    EXPECT_EQ(board.TXTIdeRiga.at(9)->BackColour(), highlight);
}

} // namespace
