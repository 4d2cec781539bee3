// Playing from the keyboard: Tab stops, the focus cell moved by the arrows,
// Space, Return and Enter, the menus and the focus mark.
#include "GameFixture.h"
#include "toolkit/ColourBox.h"
#include "toolkit/IndexedLabel.h"
#include "toolkit/Text.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <vector>

namespace {

class Keyboard : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form1));
    }
    // A key pressed and released on the active window, through the platform's
    // input queue: shortcuts, Tab and the focus widget see it as a player's.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* window = QApplication::activeWindow();
        ASSERT_NE(window, nullptr);
        QTest::keyClick(window->windowHandle(), key, modifiers);
        QApplication::processEvents();
    }
    static QString Describe(const QWidget* widget) {
        if (widget == nullptr) {
            return QStringLiteral("none");
        }
        if (const auto* cell = qobject_cast<const IndexedLabel*>(widget)) {
            return QStringLiteral("cell %1").arg(cell->Index());
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            return button->text();
        }
        return QString::fromUtf8(widget->metaObject()->className());
    }
    static QString Focus() { return Describe(QApplication::focusWidget()); }
    // The focus widget after each of count Tabs.
    static std::vector<QString> TabStops(int count) {
        std::vector<QString> stops;
        for (int k = 0; k < count; ++k) {
            Press(Qt::Key_Tab);
            stops.push_back(Focus());
        }
        return stops;
    }
    IndexedLabel& PlayerLabel(int cell) const {
        return *form1->Board().LBLCella.at(static_cast<std::size_t>(cell));
    }
    // From the start screen, by the keyboard alone, to the board's cell 1
    // with the ship selected.
    void SelectShipByKeys(int ship) {
        Press(Qt::Key_Return); // the start button
        Press(Qt::Key_Tab);    // from the board to the first ship
        for (int k = 0; k < ship; ++k) {
            Press(Qt::Key_Tab);
        }
        Press(Qt::Key_Space);
        // The other ships are locked now: back to the board in one step.
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(Focus(), QStringLiteral("cell 1"));
    }
};

TEST_F(Keyboard, TheSplashLeavesOnlyItsButtonToTheKeys) {
    const std::vector<QString> stops = TabStops(7);
    for (const QString& stop : stops) {
        EXPECT_EQ(stop, QStringLiteral("Inizia una nuova partita"));
    }
    // Space on the splash selects no ship under it.
    Press(Qt::Key_Space);
    EXPECT_FALSE(form1->Splash().isVisible());
    for (int ship = 0; ship < FleetSize; ++ship) {
        EXPECT_FALSE(form1->ShipOption(ship).isChecked()) << ship;
    }
    EXPECT_FALSE(form1->CancelButton().isEnabled());
    EXPECT_EQ(form1->Rules().SelectedShip(), NoShipSelected);
}

TEST_F(Keyboard, AfterTheStartTabWalksTheLayoutOnceAround) {
    Press(Qt::Key_Return);
    EXPECT_FALSE(form1->Splash().isVisible());
    const std::vector<QString> expected = {
        QStringLiteral("Sottomarino"), QStringLiteral("Motoscafo"),   QStringLiteral("CacciaTorpediniere"),
        QStringLiteral("Fregata"),     QStringLiteral("Porta-Aerei"), QStringLiteral("Orizzontale"),
        QStringLiteral("cell 1"),      QStringLiteral("Sottomarino"),
    };
    EXPECT_EQ(TabStops(8), expected);
    // Backwards the same way.
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), QStringLiteral("cell 1"));
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), QStringLiteral("Orizzontale"));
}

TEST_F(Keyboard, TheEndScreenLeavesOnlyFineToTheKeys) {
    StartWithButton();
    WinTheGame();
    for (const QString& stop : TabStops(7)) {
        EXPECT_EQ(stop, QStringLiteral("Fine"));
    }
    Press(Qt::Key_Enter);
    EXPECT_EQ(host.ends, 1);
}

TEST_F(Keyboard, ArrowsPreviewAndSpacePlacesAShip) {
    SelectShipByKeys(1); // the motorboat, three cells across
    const Colour preview = PaletteColour(PaletteEntry::FirstPreview + 1);
    const Colour ship = PaletteColour(PaletteEntry::FirstShip + 1);
    const Colour highlight = PaletteColour(PaletteEntry::HeaderHighlight);
    // The focus arriving on cell 1 is the pointer arriving on it.
    EXPECT_EQ(form1->Rules().LastSeenCell(), 1);
    EXPECT_EQ(CellColour(11), preview);
    // Up and Left stop at the edges, and say so; Right twice and Down once reach 22.
    Press(Qt::Key_Up);
    Press(Qt::Key_Left);
    EXPECT_EQ(Focus(), QStringLiteral("cell 1"));
    EXPECT_EQ(DescriptionOf(PlayerLabel(1)), QStringLiteral("Bordo della griglia"));
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    Press(Qt::Key_Down);
    EXPECT_EQ(Focus(), QStringLiteral("cell 22"));
    EXPECT_EQ(form1->Rules().LastSeenCell(), 22);
    EXPECT_EQ(DescriptionOf(PlayerLabel(22)), QStringLiteral("Motoscafo in orizzontale, entra"));
    EXPECT_EQ(DescriptionOf(PlayerLabel(1)), QString()) << "the edge was news until the focus left";
    EXPECT_EQ(CellColour(1), ButtonFaceColour);
    for (const int cell : {22, 32, 42}) {
        EXPECT_EQ(CellColour(cell), preview) << cell;
    }
    EXPECT_EQ(form1->Board().TXTIdendificatore.at(2)->BackColour(), highlight);
    EXPECT_EQ(form1->Board().TXTIdeRiga.at(1)->BackColour(), highlight);

    Press(Qt::Key_Space);
    EXPECT_TRUE(form1->Rules().PlacedShip(1).placed);
    for (const int cell : {22, 32, 42}) {
        EXPECT_EQ(CellColour(cell), ship) << cell;
    }
    EXPECT_TRUE(host.shown.empty());
    // The focus stays on the cell, which tells the ship now; Tab is the next
    // ship to place, and Shift+Tab the board again.
    EXPECT_EQ(Focus(), QStringLiteral("cell 22"));
    // Until the focus leaves, the cell tells the drop; then the ship.
    EXPECT_EQ(
        DescriptionOf(PlayerLabel(22)),
        QStringLiteral("Motoscafo posizionato. Da posizionare Sottomarino, CacciaTorpediniere, Fregata e "
                       "PortaAerei."));
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), QStringLiteral("Sottomarino"));
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), QStringLiteral("cell 22"));
    EXPECT_EQ(DescriptionOf(PlayerLabel(22)), QStringLiteral("Motoscafo"));
    // The bottom-right corner is as far as the focus goes.
    for (int k = 0; k < 12; ++k) {
        Press(Qt::Key_Right);
        Press(Qt::Key_Down);
    }
    EXPECT_EQ(Focus(), QStringLiteral("cell 100"));
}

// Tab has walked the start screen once, through the board, before a ship is
// chosen: back on the same focus cell there is no move onto a new cell, and
// Space still drops the ship where it fits.
TEST_F(Keyboard, SpaceDropsTheShipOnTheFocusCellItWasChosenOver) {
    Press(Qt::Key_Return);
    TabStops(8); // once around, through cell 1
    ASSERT_EQ(Focus(), QStringLiteral("Sottomarino"));
    ASSERT_EQ(form1->Rules().LastSeenCell(), 1);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), QStringLiteral("CacciaTorpediniere"));
    Press(Qt::Key_Space);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(Focus(), QStringLiteral("cell 1"));
    Press(Qt::Key_Space);
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(form1->Rules().PlacedShip(2).cells, (std::array<CellIndex, 5>{1, 11, 21, 0, 0}));
}

TEST_F(Keyboard, OptionsAndOrientationFollowTheirKeys) {
    Press(Qt::Key_Return);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Space);
    EXPECT_EQ(form1->Rules().SelectedShip(), 0);
    EXPECT_TRUE(form1->CancelButton().isEnabled());
    // A selected option stays selected.
    Press(Qt::Key_Space);
    EXPECT_TRUE(form1->ShipOption(0).isChecked());
    // The arrow inside the orientation frame picks "Verticale": a ship down.
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), QStringLiteral("Orizzontale"));
    Press(Qt::Key_Down);
    EXPECT_TRUE(form1->VerticalOption().isChecked());
    Press(Qt::Key_Tab); // past "Ok" to "Annulla", enabled while a ship is selected
    ASSERT_EQ(Focus(), QStringLiteral("Annulla"));
    Press(Qt::Key_Return);
    EXPECT_EQ(form1->Rules().SelectedShip(), NoShipSelected);
    EXPECT_FALSE(form1->ShipOption(0).isChecked());
}

TEST_F(Keyboard, ReturnAndEnterClickTheFocusedButton) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        OpenNewGame();
        form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form1));
        Press(key);
        EXPECT_FALSE(form1->Splash().isVisible());
        PlaceStandardFleet();
        form1->OkButton().setFocus(Qt::TabFocusReason);
        Press(key);
        EXPECT_TRUE(form1->Rules().BattleStarted()) << key;
    }
}

TEST_F(Keyboard, AShotFiredFromTheKeyboard) {
    StartWithButton();
    PlaceStandardFleet();
    StartBattle();
    Form2& computer = TheForm2();
    computer.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&computer));
    // The board is the window's one Tab stop.
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), QStringLiteral("cell 1"));
    Press(Qt::Key_Right);
    Press(Qt::Key_Down);
    ASSERT_EQ(Focus(), QStringLiteral("cell 12"));
    const bool hit = Shared().ComputerGrid.at(12).shipNumber != 0;
    Press(Qt::Key_Return);
    EXPECT_EQ(computer.Rules().PlayerShots(), 1);
    EXPECT_EQ(ComputerCellColour(12), PaletteColour(hit ? PaletteEntry::Red : PaletteEntry::Miss));
    // The computer has answered: the turn is the player's again.
    EXPECT_TRUE(Shared().PlayerTurn);
    // A held key fires once.
    Press(Qt::Key_Down);
    QTest::keyPress(computer.windowHandle(), Qt::Key_Space);
    QTest::simulateEvent(computer.windowHandle(), true, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                         true);
    QTest::keyRelease(computer.windowHandle(), Qt::Key_Space);
    EXPECT_EQ(computer.Rules().PlayerShots(), 2);
    // A shot fired by the pointer takes the focus cell along: the arrows go
    // on from the cell clicked.
    FireAt(45);
    EXPECT_EQ(computer.Rules().PlayerShots(), 3);
    EXPECT_EQ(Focus(), QStringLiteral("cell 45"));
    Press(Qt::Key_Right);
    EXPECT_EQ(Focus(), QStringLiteral("cell 55"));
}

TEST_F(Keyboard, TheFocusMarkShowsOnlyOnceTheKeysMoveTheFocus) {
    StartWithButton();
    // The pointer's start hands the focus to the board silently.
    ASSERT_EQ(Focus(), QStringLiteral("cell 1"));
    const QImage plain = PlayerLabel(2).grab().toImage();
    EXPECT_EQ(PlayerLabel(1).grab().toImage(), plain);
    EXPECT_EQ(form1->Rules().LastSeenCell(), 0);
    // Pointer play never draws a mark: the cells look as they always have.
    Place(0, 45, true);
    for (int cell = 1; cell <= 100; ++cell) {
        EXPECT_FALSE(PlayerLabel(cell).ShowsFocusMark()) << cell;
    }
    EXPECT_EQ(PlayerLabel(1).grab().toImage(), plain);

    // The option clicked last kept the focus; Tab brings it to the board,
    // on the cell clicked last.
    for (int k = 0; k < 10 && !Focus().startsWith(QStringLiteral("cell")); ++k) {
        Press(Qt::Key_Tab);
    }
    EXPECT_EQ(Focus(), QStringLiteral("cell 45"));
    EXPECT_TRUE(PlayerLabel(45).ShowsFocusMark());
    Press(Qt::Key_Down);
    EXPECT_TRUE(PlayerLabel(46).ShowsFocusMark());
    EXPECT_NE(PlayerLabel(46).grab().toImage(), plain);
    EXPECT_EQ(PlayerLabel(1).grab().toImage(), plain);
    // A click takes the focus and its mark along, and the arrows go on from there.
    ClickCell(80);
    EXPECT_EQ(Focus(), QStringLiteral("cell 80"));
    EXPECT_TRUE(PlayerLabel(80).ShowsFocusMark());
    EXPECT_FALSE(PlayerLabel(46).ShowsFocusMark());
    Press(Qt::Key_Left);
    EXPECT_EQ(Focus(), QStringLiteral("cell 70"));
}

TEST_F(Keyboard, F10OpensTheMenusAndTheirClick) {
    StartWithButton();
    // Opened with nothing to pick in it, the menu says why.
    Press(Qt::Key_F10);
    QTest::keyClick(&form1->FileMenu(), Qt::Key_Right);
    ASSERT_TRUE(form1->MoveShipMenu().isVisible());
    EXPECT_EQ(DescriptionOf(form1->MoveShipMenu()), QStringLiteral("nessuna nave da spostare"));
    QTest::keyClick(&form1->MoveShipMenu(), Qt::Key_Escape);
    Place(0, 1, true);
    Press(Qt::Key_F10);
    EXPECT_TRUE(form1->FileMenu().isVisible());
    // No item is current yet, so that a screen reader hears the menu's name
    // first; Down goes to the first item.
    EXPECT_EQ(QApplication::activePopupWidget(), &form1->FileMenu());
    EXPECT_EQ(form1->FileMenu().activeAction(), nullptr);
    EXPECT_EQ(NameOf(form1->FileMenu()), QStringLiteral("File"));
    QTest::keyClick(&form1->FileMenu(), Qt::Key_Down);
    EXPECT_EQ(form1->FileMenu().activeAction(), &form1->NewGameItem());
    // The next menu opens with its Click: only placed ships can be picked.
    QTest::keyClick(&form1->FileMenu(), Qt::Key_Right);
    QApplication::processEvents();
    ASSERT_TRUE(form1->MoveShipMenu().isVisible());
    EXPECT_EQ(DescriptionOf(form1->MoveShipMenu()), QString());
    EXPECT_TRUE(form1->MoveShipItem(0).isEnabled());
    EXPECT_FALSE(form1->MoveShipItem(1).isEnabled());
    QTest::keyClick(&form1->MoveShipMenu(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(form1->FileMenu().title(), QStringLiteral("File"));
    // Escape gives the keys back to the window at once, not to the menu bar.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(Focus(), QStringLiteral("Motoscafo"));
}

// The focus cell tells what a drop there would do, and Space does it; back
// from the ship's option, the cell already tells it.
TEST_F(Keyboard, TheFocusCellTellsWhatADropWouldDo) {
    StartWithButton();
    Place(0, 1, true); // the submarine on 1 and 11; the focus goes on to the next ship
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Space);
    ASSERT_EQ(Focus(), QStringLiteral("Fregata"));
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(Focus(), QStringLiteral("cell 1"));
    EXPECT_EQ(DescriptionOf(PlayerLabel(1)),
              QStringLiteral("Sottomarino, Fregata in orizzontale, sopra un'altra nave"));
    struct Case {
        int cell;
        bool across;
        const char* heard;
    };
    for (const Case& c : {Case{2, true, "Fregata in orizzontale, entra"},
                          Case{81, true, "Fregata in orizzontale, esce dalla griglia"},
                          Case{81, false, "Fregata in verticale, entra"},
                          Case{28, false, "Fregata in verticale, esce dalla griglia"}}) {
        SetHorizontal(c.across);
        form1->Board().FocusCell(c.cell);
        EXPECT_EQ(DescriptionOf(PlayerLabel(c.cell)), QString::fromUtf8(c.heard)) << c.cell;
    }
    Press(Qt::Key_Space);
    ASSERT_EQ(host.shown.size(), 1U);
    EXPECT_EQ(LastTitle(), QStringLiteral("Posizione fuori dalla griglia "));
}

// In the battle the orientation decides nothing: Tab passes it by, and it
// shows as it did.
TEST_F(Keyboard, TheBattlePassesTheOrientationBy) {
    StartWithButton();
    PlaceStandardFleet();
    StartBattle();
    form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form1));
    for (const QString& stop : TabStops(8)) {
        EXPECT_NE(stop, QStringLiteral("Orizzontale"));
        EXPECT_NE(stop, QStringLiteral("Verticale"));
    }
    EXPECT_TRUE(form1->HorizontalOption().isEnabled());
    EXPECT_TRUE(form1->VerticalOption().isEnabled());
}

// A whole game from the start button to "Fine" with the keys alone: the
// focus goes where the player goes next, and no pointer event is given.
TEST_F(Keyboard, AGameWonFromTheKeyboardAlone) {
    // Moves the focus cell of the active window's board onto the cell.
    const auto focusOn = [](const BoardControls& board, int cell) {
        const CellSplit from = SplitCellIndex(board.FocusCellIndex());
        const CellSplit to = SplitCellIndex(cell);
        for (int k = from.column; k != to.column; k += to.column > from.column ? 1 : -1) {
            Press(to.column > from.column ? Qt::Key_Right : Qt::Key_Left);
        }
        for (int k = from.row; k != to.row; k += to.row > from.row ? 1 : -1) {
            Press(to.row > from.row ? Qt::Key_Down : Qt::Key_Up);
        }
        ASSERT_EQ(Focus(), QStringLiteral("cell %1").arg(cell));
    };
    Press(Qt::Key_Return); // the start button
    for (int ship = 0; ship < FleetSize; ++ship) {
        Press(Qt::Key_Tab); // from the board to the next ship to place
        ASSERT_EQ(Focus(), Text(Ships.at(Slot(ship)).optionCaption));
        Press(Qt::Key_Space);
        Press(Qt::Key_Tab, Qt::ShiftModifier); // the other ships are locked: the board
        focusOn(form1->Board(), 1 + 2 * ship);
        Press(Qt::Key_Space);
        ASSERT_TRUE(form1->Rules().PlacedShip(ship).placed) << ship;
    }
    Press(Qt::Key_Tab); // every ship is placed: the orientation, then "Ok"
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), QStringLiteral("Ok"));
    Press(Qt::Key_Return);

    Form2& computer = TheForm2();
    ASSERT_EQ(QApplication::activeWindow(), &computer) << "Ok opens the battle with the keys on its board";
    ASSERT_EQ(Focus(), QStringLiteral("cell 1"));
    for (const auto& ship : computer.Rules().Fleet().Cells()) {
        for (const CellIndex cell : ship) {
            if (cell != NoCell) {
                focusOn(computer.Board(), cell);
                Press(Qt::Key_Space);
            }
        }
    }
    ASSERT_EQ(host.shown.size(), 1U);
    EXPECT_EQ(LastPrompt(), QStringLiteral("Complimenti, hai vinto in 17 colpi"));
    EXPECT_EQ(QApplication::activeWindow(), form1);
    EXPECT_EQ(Focus(), QStringLiteral("Fine"));
    Press(Qt::Key_Return);
    EXPECT_EQ(host.ends, 1);
}

} // namespace

namespace {

// A drop by the pointer leaves no focus on a locked option for Qt to pass on
// to "Orizzontale": it goes to the next ship to place, then to "Ok".
TEST_F(Keyboard, APointerDropHandsTheFocusToTheNextShip) {
    StartWithButton();
    Place(1, 1, true);
    EXPECT_EQ(Focus(), QStringLiteral("Sottomarino"));
    Place(0, 3, true);
    Place(2, 5, true);
    Place(3, 7, true);
    EXPECT_EQ(Focus(), QStringLiteral("Porta-Aerei"));
    Place(4, 9, true);
    EXPECT_EQ(Focus(), QStringLiteral("Ok"));
}

} // namespace
