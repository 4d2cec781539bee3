// What a screen reader finds through Qt's accessibility: the cells as
// buttons with their state and a press action, the options as radio buttons,
// hidden and covered controls not showing, and the announcements of a turn.
#include "GameFixture.h"
#include "toolkit/Accessibility.h"
#include "toolkit/ColourBox.h"
#include "toolkit/FrameBox.h"
#include "toolkit/IndexedLabel.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>
#include <vector>

namespace {

class ScreenReader : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form1));
    }
    static QAccessibleInterface& Interface(QWidget& widget) {
        QAccessibleInterface* found = QAccessible::queryAccessibleInterface(&widget);
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // The press comes from the event loop, after the screen reader's call
    // has returned.
    static void Press(QWidget& widget) {
        Interface(widget).actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
    }
    static QStringList Actions(QWidget& widget) { return Interface(widget).actionInterface()->actionNames(); }
};

TEST_F(ScreenReader, ACellIsAButtonWithItsNameStateAndPress) {
    QAccessibleInterface& cell = Interface(form1->PlayerCell(34));
    EXPECT_EQ(cell.role(), QAccessible::Button);
    EXPECT_EQ(cell.text(QAccessible::Name), QStringLiteral("Colonna 4, riga D"));
    EXPECT_EQ(cell.text(QAccessible::Description), QStringLiteral("non colpita"));
    // Under the splash it is not showing and cannot be pressed.
    EXPECT_TRUE(cell.state().offscreen);
    EXPECT_FALSE(cell.state().invisible);
    EXPECT_TRUE(Actions(form1->PlayerCell(34)).isEmpty());

    StartWithButton();
    EXPECT_FALSE(cell.state().offscreen);
    EXPECT_TRUE(cell.state().focusable);
    EXPECT_TRUE(Actions(form1->PlayerCell(34)).contains(QAccessibleActionInterface::pressAction()));
    // Pressing is clicking: the selected ship is dropped on the cell.
    Press(form1->ShipOption(0));
    EXPECT_EQ(form1->Rules().SelectedShip(), 0);
    Press(form1->PlayerCell(34));
    EXPECT_TRUE(form1->Rules().PlacedShip(0).placed);
    EXPECT_EQ(CellColour(44), PaletteColour(PaletteEntry::FirstShip));
    EXPECT_EQ(cell.text(QAccessible::Description), QStringLiteral("nave 1, non colpita"));
    // The focus action makes it the board's focus cell.
    Interface(form1->PlayerCell(35))
        .actionInterface()
        ->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_TRUE(form1->PlayerCell(35).hasFocus());
    EXPECT_EQ(form1->Board().FocusCellIndex(), 35);
}

TEST_F(ScreenReader, OptionsAreRadioButtonsThatTheSplashCovers) {
    OptionButton& submarine = form1->ShipOption(0);
    QAccessibleInterface& option = Interface(submarine);
    EXPECT_EQ(option.role(), QAccessible::RadioButton);
    EXPECT_EQ(option.text(QAccessible::Name), QStringLiteral("Sottomarino"));
    EXPECT_TRUE(option.state().offscreen);
    Press(submarine);
    EXPECT_FALSE(submarine.isChecked());
    EXPECT_FALSE(form1->CancelButton().isEnabled());

    StartWithButton();
    EXPECT_FALSE(option.state().offscreen);
    EXPECT_TRUE(option.state().checkable);
    EXPECT_FALSE(option.state().checked);
    Press(submarine);
    EXPECT_TRUE(option.state().checked);
    Press(submarine); // a selected option stays selected
    EXPECT_TRUE(option.state().checked);
    EXPECT_EQ(Interface(form1->HorizontalOption()).role(), QAccessible::RadioButton);
}

TEST_F(ScreenReader, ButtonsUnderTheSplashAreNotShowingNorPressable) {
    QAccessibleInterface& start = Interface(form1->StartButton());
    QAccessibleInterface& cancel = Interface(form1->CancelButton());
    EXPECT_EQ(start.role(), QAccessible::Button);
    EXPECT_EQ(start.text(QAccessible::Name), QStringLiteral("Inizia una nuova partita"));
    EXPECT_FALSE(start.state().offscreen);
    EXPECT_TRUE(cancel.state().offscreen);
    EXPECT_FALSE(cancel.state().focusable);
    EXPECT_TRUE(cancel.actionInterface()->actionNames().isEmpty());

    EXPECT_TRUE(Interface(form1->FleetFrame()).state().offscreen);
    EXPECT_EQ(Interface(form1->FleetFrame()).role(), QAccessible::Grouping);
    EXPECT_EQ(Interface(form1->FleetFrame()).text(QAccessible::Name), QStringLiteral("LA FLOTTA"));

    Press(form1->StartButton());
    EXPECT_FALSE(form1->Splash().isVisible());
    EXPECT_TRUE(Interface(form1->StartButton()).state().invisible);
    EXPECT_FALSE(cancel.state().offscreen);
    EXPECT_EQ(cancel.text(QAccessible::Name), QStringLiteral("Annulla"));
    EXPECT_FALSE(Interface(form1->FleetFrame()).state().offscreen);
    EXPECT_EQ(Interface(TheForm2()).role(), QAccessible::Window);
}

// The focus stays on the computer's board: the cell fired at tells the
// whole turn, the computer's reply on the other window included, until the
// next shot.
TEST_F(ScreenReader, TheCellFiredAtTellsTheWholeTurn) {
    StartWithButton();
    PlaceStandardFleet();
    StartBattle();
    const Form2& computer = TheForm2();
    int water = 1;
    while (Shared().ComputerGrid.at(static_cast<std::size_t>(water)).shipNumber != 0) {
        ++water;
    }
    FireAt(water);
    const Battle::TurnNews& news = computer.Rules().LastTurn();
    ASSERT_NE(news.reply, NoCell);
    const QString reply = speech::CellName(news.reply);
    const auto told = [&computer](int cell) {
        return DescriptionOf(*computer.Board().LBLCella.at(static_cast<std::size_t>(cell)));
    };
    EXPECT_EQ(
        told(water),
        QStringLiteral("mancata. Il computer spara su %1: %2").arg(reply, speech::ShotState(news.replyHit)));
    int next = water + 1;
    while (Shared().ComputerGrid.at(static_cast<std::size_t>(next)).shot) {
        ++next;
    }
    FireAt(next);
    EXPECT_EQ(told(water), QStringLiteral("mancata"));
    EXPECT_TRUE(told(next).contains(QStringLiteral("Il computer spara su")));
}

// A press that opens a message box must not hold the screen reader's call
// for as long as the box stays open: the call returns first.
TEST_F(ScreenReader, APressReturnsBeforeItActs) {
    StartWithButton();
    const QString press = QAccessibleActionInterface::pressAction();
    Interface(form1->PlayerCell(34)).actionInterface()->doAction(press); // no ship selected
    EXPECT_TRUE(host.shown.empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(host.shown.size(), 1U);
    EXPECT_EQ(LastPrompt(), QStringLiteral("Selezionare la nave"));

    Interface(form1->ShipOption(3)).actionInterface()->doAction(press);
    EXPECT_EQ(form1->Rules().SelectedShip(), NoShipSelected);
    QCoreApplication::processEvents();
    EXPECT_EQ(form1->Rules().SelectedShip(), 3);
    // A control locked before its turn comes is not pressed.
    Interface(form1->ShipOption(0)).actionInterface()->doAction(press);
    Interface(form1->CancelButton()).actionInterface()->doAction(press);
    QCoreApplication::processEvents();
    EXPECT_EQ(form1->Rules().SelectedShip(), NoShipSelected) << "option 0 was locked when its press came";
}

TEST_F(ScreenReader, HiddenControlsAreNotShowing) {
    StartWithButton();
    for (int marker = 0; marker < FleetSize; ++marker) {
        const QAccessible::State state = Interface(form1->SunkMarker(marker)).state();
        EXPECT_TRUE(state.invisible) << marker;
        EXPECT_TRUE(state.offscreen) << marker;
    }
    EXPECT_TRUE(Interface(form1->Splash()).state().invisible);
    EXPECT_EQ(Interface(form1->Splash()).role(), QAccessible::Graphic);
    EXPECT_EQ(Interface(form1->SunkMarker(3)).text(QAccessible::Name), QStringLiteral("Fregata affondata"));
    EXPECT_FALSE(Interface(form1->ShipPicture(1)).state().offscreen);
}

// The announcements of a turn. Qt sends them only while an assistive
// technology listens (on Linux the AT-SPI bridge), which the offscreen
// platform never has: run under X with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
// and an AT-SPI bus to see them.
std::vector<QObject*> described; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

void RecordDescriptions(QAccessibleEvent* event) {
    if (event->type() == QAccessible::DescriptionChanged) {
        described.push_back(event->object());
    }
}

TEST_F(ScreenReader, EachTurnIsAnnounced) {
    if (!QAccessible::isActive()) {
        // tests/with-accessibility-bus runs this where it must not be skipped.
        ASSERT_TRUE(qEnvironmentVariableIsEmpty("EVODURU_EXPECT_ACCESSIBILITY"))
            << "the accessibility bus is up, but Qt's accessibility is not active";
        GTEST_SKIP() << "no assistive technology on this platform";
    }
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(RecordDescriptions);
    StartWithButton();
    TheForm2(); // its board is described once as it is built
    described.clear();
    Place(1, 34, true);
    EXPECT_EQ(described, (std::vector<QObject*>{&form1->PlayerCell(34), &form1->PlayerCell(44),
                                                &form1->PlayerCell(54)}));
    for (int ship = 0; ship < FleetSize; ++ship) {
        if (ship != 1) {
            Place(ship, 1 + 2 * ship, true);
        }
    }
    StartBattle();
    random.script = {0.0F}; // the computer's search hits cell 1
    described.clear();
    FireAt(12);
    const IndexedLabel* target = TheForm2().Board().LBLCella.at(12);
    ASSERT_FALSE(described.empty());
    // The computer's reply is described on the player's board, then the cell
    // fired at tells the whole turn, once.
    EXPECT_NE(std::find(described.begin(), described.end(), &form1->PlayerCell(1)), described.end());
    EXPECT_EQ(described.back(), target);
    EXPECT_EQ(std::count(described.begin(), described.end(), target), 1);
    QAccessible::installUpdateHandler(before);
}

} // namespace
