// Laying out the player's fleet: the preview under the pointer, the click
// that drops a ship or explains why not, and the selection workflow.
#include "GameFixture.h"
#include "PreviewCases.h"
#include "toolkit/ColourBox.h"
#include "toolkit/FrameBox.h"
#include "toolkit/Text.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>
#include <set>
#include <vector>

namespace {

// The darkest grey of a shot of some text: the text's own colour, as
// antialiasing only blends it towards the background.
int DarkestGrey(const QImage& shot) {
    int darkest = 255;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            darkest = std::min(darkest, qGray(shot.pixel(x, y)));
        }
    }
    return darkest;
}

int DarkestOfCaption(QRadioButton& option) {
    QStyleOptionButton style;
    style.initFrom(&option);
    style.text = option.text();
    return DarkestGrey(
        option.grab(option.style()->subElementRect(QStyle::SE_RadioButtonContents, &style, &option))
            .toImage());
}

class PlayerPlacement : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartWithButton();
    }
    Colour ShipColour(int ship) const { return PaletteColour(PaletteEntry::FirstShip + ship); }
    Colour PreviewColour(int ship) const { return PaletteColour(PaletteEntry::FirstPreview + ship); }
    Colour Red() const { return PaletteColour(PaletteEntry::Red); }
    // After every click the board shows the placed ships and nothing else.
    void ExpectOnlyPlacedShips() {
        std::vector<Colour> expected(101, ButtonFaceColour);
        for (int ship = 0; ship < FleetSize; ++ship) {
            for (const CellIndex cell : form1->Rules().PlacedShip(ship).cells) {
                if (cell != 0) {
                    expected.at(static_cast<std::size_t>(cell)) = ShipColour(ship);
                }
            }
        }
        for (int cell = 1; cell <= 100; ++cell) {
            ASSERT_EQ(CellColour(cell), expected.at(static_cast<std::size_t>(cell))) << "cell " << cell;
        }
    }
};

TEST_F(PlayerPlacement, PreviewsAndTheirClicks) {
    for (const PreviewCase& c : PreviewCases()) {
        SCOPED_TRACE(c.name);
        OpenNewGame();
        StartWithButton();
        for (const Drop& drop : c.before) {
            Place(drop.ship, drop.cell, drop.across);
        }
        if (c.cancelledAt != 0) {
            SelectShip(0);
            SetHorizontal(true);
            MoveOffTheCell(c.cancelledAt);
            MoveTo(c.cancelledAt);
            Click(form1->CancelButton());
            ExpectOnlyPlacedShips();
        }
        ASSERT_TRUE(host.shown.empty());

        SelectShip(c.hover.ship);
        SetHorizontal(c.hover.across);
        MoveOffTheCell(c.hover.cell);
        MoveTo(c.hover.cell);
        for (int cell = FirstCell; cell <= LastCell; ++cell) {
            const bool listed = std::find(c.red.begin(), c.red.end(), cell) != c.red.end();
            EXPECT_EQ(CellColour(cell) == Red(), listed) << "red, cell " << cell;
        }
        for (const int cell : c.previewed) {
            EXPECT_EQ(CellColour(cell), PreviewColour(c.hover.ship)) << "cell " << cell;
        }
        for (const int cell : c.neutral) {
            EXPECT_EQ(CellColour(cell), ButtonFaceColour) << "cell " << cell;
        }
        EXPECT_EQ(form1->Rules().PreviewValid(), c.valid);
        EXPECT_EQ(form1->Rules().Collision(), c.collision);

        ClickCell(c.hover.cell);
        if (!c.refusal) {
            EXPECT_TRUE(host.shown.empty());
            EXPECT_TRUE(form1->Rules().PlacedShip(c.hover.ship).placed);
        } else {
            const Placement::Message message = Placement::SelectPlacementMessage(*c.refusal);
            ASSERT_EQ(host.shown.size(), 1U);
            EXPECT_EQ(LastPrompt(), Text(message.prompt));
            EXPECT_EQ(LastTitle(), Text(message.title));
            EXPECT_FALSE(form1->Rules().PlacedShip(c.hover.ship).placed);
            EXPECT_EQ(form1->Rules().SelectedShip(), c.hover.ship);
        }
        ExpectOnlyPlacedShips();
    }
}

TEST_F(PlayerPlacement, APlacedShipIsStoredWithItsCellsAndItsOptionLocked) {
    Place(3, 42, false);
    const Placement::ShipPlacement& frigate = form1->Rules().PlacedShip(3);
    EXPECT_TRUE(frigate.placed);
    EXPECT_EQ(frigate.cells, (std::array<CellIndex, 5>{42, 43, 44, 45, 0}));
    EXPECT_TRUE(form1->ShipOption(3).isChecked());
    EXPECT_FALSE(form1->ShipOption(3).isEnabled());
    EXPECT_FALSE(form1->CancelButton().isEnabled());
    EXPECT_EQ(form1->Rules().SelectedShip(), NoShipSelected);
    EXPECT_FALSE(form1->Rules().Placing());
    // Moving on leaves the placed ship in its colour.
    MoveTo(60);
    EXPECT_EQ(CellColour(43), PaletteColour(3));

    // Selecting another ship takes the check mark off the placed ones.
    SelectShip(0);
    EXPECT_FALSE(form1->ShipOption(3).isChecked());
    EXPECT_TRUE(form1->ShipOption(0).isChecked());
    EXPECT_TRUE(form1->CancelButton().isEnabled());
    for (const int other : {1, 2, 3, 4}) {
        EXPECT_FALSE(form1->ShipOption(other).isEnabled()) << other;
    }
    EXPECT_TRUE(form1->Rules().Placing());
    // A click on the selected option keeps it selected.
    ClickOption(form1->ShipOption(0));
    EXPECT_TRUE(form1->ShipOption(0).isChecked());
}

// Only the fleet frame's own caption is set black: a locked ship option
// shows the style's disabled text, a free one stays black.
TEST_F(PlayerPlacement, LockedShipOptionsShowTheDisabledText) {
    Place(0, 1, true);
    SelectShip(1); // the submarine placed, the three others locked
    const QColor disabledText =
        QApplication::style()->standardPalette().color(QPalette::Disabled, QPalette::WindowText);
    ASSERT_GT(qGray(disabledText.rgb()), 64) << "the style's disabled text is grey";
    for (int ship = 0; ship < FleetSize; ++ship) {
        OptionButton& option = form1->ShipOption(ship);
        SCOPED_TRACE(option.text().toStdString());
        ASSERT_EQ(option.isEnabled(), ship == 1);
        if (option.isEnabled()) {
            EXPECT_EQ(option.palette().color(QPalette::Active, QPalette::WindowText).name(), "#000000");
            EXPECT_LT(DarkestOfCaption(option), 40);
        } else {
            EXPECT_EQ(option.palette().color(QPalette::Disabled, QPalette::WindowText).name(),
                      disabledText.name());
            EXPECT_GE(DarkestOfCaption(option), qGray(disabledText.rgb()) - 2);
        }
    }
    FrameBox& frame = form1->FleetFrame();
    const QFontMetrics metrics = frame.fontMetrics();
    const QRect caption = FrameBox::CaptionBox(metrics, frame.Caption());
    EXPECT_LT(DarkestGrey(frame.grab(caption).toImage()), 40) << "the frame's caption is black";
}

TEST_F(PlayerPlacement, AClickWithNoShipSelectedAsksForOne) {
    MoveTo(30);
    ClickCell(30);
    ASSERT_EQ(host.shown.size(), 1U);
    EXPECT_EQ(LastPrompt(), QStringLiteral("Selezionare la nave"));
    EXPECT_EQ(LastTitle(), QStringLiteral("Nessuna nave selezionata"));
    ExpectOnlyPlacedShips();
}

TEST_F(PlayerPlacement, AClickOnTheCellThePointerRestsOnPlacesTheShip) {
    // The pointer on D4 before the destroyer is chosen, then straight back:
    // no move onto a new cell, yet the destroyer fits and the click drops it.
    MoveTo(34);
    SelectShip(2);
    MoveTo(34);
    EXPECT_EQ(CellColour(34), ButtonFaceColour) << "a preview needs a move onto a new cell";
    ClickCell(34);
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(form1->Rules().PlacedShip(2).cells, (std::array<CellIndex, 5>{34, 44, 54, 0, 0}));
    ExpectOnlyPlacedShips();
}

TEST_F(PlayerPlacement, MovingWithinACellChangesNothing) {
    SelectShip(2);
    MoveTo(23);
    const BoardControls& board = form1->Board();
    QTest::mouseMove(board.LBLCella.at(23), QPoint(2, 2));
    board.TXTIdeRiga.at(2)->SetBackColour(Rgb(1, 2, 3)); // a mark any repaint would wipe
    QTest::mouseMove(board.LBLCella.at(23), QPoint(14, 14));
    EXPECT_EQ(board.TXTIdeRiga.at(2)->BackColour(), Rgb(1, 2, 3));
    EXPECT_EQ(CellColour(23), PaletteColour(PaletteEntry::FirstPreview + 2));
}

TEST_F(PlayerPlacement, CancelDropsTheSelectionAndItsPreview) {
    Place(0, 9, true);
    SelectShip(4);
    MoveTo(1);
    Click(form1->CancelButton());
    EXPECT_FALSE(form1->ShipOption(4).isChecked());
    EXPECT_FALSE(form1->CancelButton().isEnabled());
    EXPECT_FALSE(form1->OkButton().isEnabled());
    EXPECT_EQ(form1->Rules().SelectedShip(), NoShipSelected);
    for (int ship = 1; ship < FleetSize; ++ship) {
        EXPECT_TRUE(form1->ShipOption(ship).isEnabled());
    }
    // Only the placed ship shows, and the dropped preview takes no cell.
    ExpectOnlyPlacedShips();
    SelectShip(3);
    MoveTo(11);
    EXPECT_EQ(CellColour(41), PreviewColour(3));
    ClickCell(11);
    EXPECT_TRUE(host.shown.empty());
    EXPECT_TRUE(form1->Rules().PlacedShip(3).placed);
}

// An option takes clicks on its whole area, beside its caption too, where
// Qt's own radio button takes them only on its circle and text.
TEST_F(PlayerPlacement, AnOptionTakesClicksOnItsWholeArea) {
    OptionButton& frigate = form1->ShipOption(3);
    ASSERT_EQ(frigate.width(), 129);
    for (const int x : {64, 119, 128}) {
        SCOPED_TRACE(x);
        QTest::mouseClick(&frigate, Qt::LeftButton, {}, QPoint(x, frigate.height() / 2));
        EXPECT_EQ(form1->Rules().SelectedShip(), 3);
        Click(form1->CancelButton());
    }
    OptionButton& down = form1->VerticalOption();
    QTest::mouseClick(&down, Qt::LeftButton, {}, QPoint(down.width() - 2, down.height() - 2));
    EXPECT_FALSE(form1->Rules().Horizontal());
    // A click beside the caption of an option already selected keeps it so.
    OptionButton& across = form1->HorizontalOption();
    QTest::mouseClick(&across, Qt::LeftButton, {}, QPoint(across.width() - 2, 2));
    QTest::mouseClick(&across, Qt::LeftButton, {}, QPoint(across.width() - 2, 2));
    EXPECT_TRUE(across.isChecked());
    EXPECT_TRUE(form1->Rules().Horizontal());
}

TEST_F(PlayerPlacement, OkIsEnabledByTheFifthPlacementInAnyOrder) {
    const std::vector<std::vector<Drop>> orders = {
        {{0, 1, true}, {1, 3, true}, {2, 5, true}, {3, 7, true}, {4, 9, true}},
        {{4, 61, false}, {2, 1, false}, {3, 94, false}, {0, 19, true}, {1, 33, true}},
    };
    for (const auto& order : orders) {
        OpenNewGame();
        StartWithButton();
        for (std::size_t i = 0; i < order.size(); ++i) {
            EXPECT_FALSE(form1->OkButton().isEnabled()) << "before placement " << i;
            Place(order.at(i).ship, order.at(i).cell, order.at(i).across);
            ASSERT_TRUE(form1->Rules().PlacedShip(order.at(i).ship).placed) << "placement " << i;
        }
        EXPECT_TRUE(form1->OkButton().isEnabled());
        for (int ship = 0; ship < FleetSize; ++ship) {
            EXPECT_FALSE(form1->ShipOption(ship).isEnabled());
        }
        ExpectOnlyPlacedShips();
    }
    EXPECT_TRUE(host.shown.empty());
}

TEST_F(PlayerPlacement, MoveShipMenuOffersOnlyPlacedShips) {
    Choose(form1->MoveShipMenu(), form1->MoveShipItem(3));
    for (int ship = 0; ship < FleetSize; ++ship) {
        EXPECT_FALSE(form1->MoveShipItem(ship).isEnabled());
    }
    EXPECT_EQ(form1->Rules().SelectedShip(), NoShipSelected);
    Place(3, 42, false);
    Choose(form1->MoveShipMenu(), form1->MoveShipItem(0));
    for (int ship = 0; ship < FleetSize; ++ship) {
        EXPECT_EQ(form1->MoveShipItem(ship).isEnabled(), ship == 3);
    }
    EXPECT_FALSE(form1->Rules().PlacedShip(0).placed);
}

TEST_F(PlayerPlacement, MovingAShipOfACompleteFleetTakesItOffAndSelectsIt) {
    PlaceStandardFleet();
    ASSERT_TRUE(form1->OkButton().isEnabled());
    Choose(form1->MoveShipMenu(), form1->MoveShipItem(2));
    EXPECT_FALSE(form1->OkButton().isEnabled());
    EXPECT_FALSE(form1->Rules().PlacedShip(2).placed);
    EXPECT_EQ(CellColour(5), ButtonFaceColour);
    EXPECT_EQ(form1->Rules().SelectedShip(), 2);
    EXPECT_TRUE(form1->Rules().Placing());
    EXPECT_TRUE(form1->ShipOption(2).isChecked());
    EXPECT_TRUE(form1->ShipOption(2).isEnabled());
    EXPECT_TRUE(form1->CancelButton().isEnabled());
    EXPECT_FALSE(form1->ShipOption(0).isChecked());
    Place(2, 10, true);
    EXPECT_TRUE(form1->OkButton().isEnabled());
    ExpectOnlyPlacedShips();
}

// A pick in the menu must not let a click store the preview of the ship
// selected before, with its cells and length, for the ship just picked.
TEST_F(PlayerPlacement, APickedShipCannotInheritTheOldPreview) {
    Place(0, 1, true);
    SelectShip(4);
    MoveTo(3); // a valid carrier preview: 3, 13, 23, 33, 43
    ASSERT_TRUE(form1->Rules().PreviewValid());
    Choose(form1->MoveShipMenu(), form1->MoveShipItem(0));
    EXPECT_FALSE(form1->Rules().PreviewValid());
    EXPECT_FALSE(form1->Rules().Collision());
    // The click on the cell the pointer rests on drops the submarine with
    // its own length, not the carrier's cells.
    ClickCell(3);
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(form1->Rules().PlacedShip(0).cells, (std::array<CellIndex, 5>{3, 13, 0, 0, 0}));
}

} // namespace
