// What a screen reader finds through Qt's accessibility: the cells as
// buttons with their state and a press action, the options as radio buttons,
// hidden and covered controls not showing, and the announcements of a turn.
#include "GameFixture.h"
#include "testsupport/Cells.h"
#include "toolkit/ColourBox.h"
#include "toolkit/FrameBox.h"
#include "toolkit/IndexedLabel.h"
#include "toolkit/ScreenReaderBus.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QMenu>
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
    void TearDown() override {
        screenreader::Listen({}); // also after an assertion that ended the test early
        GameFixture::TearDown();
    }
    // In place of a screen reader: the descriptions told of one control (the
    // one `of` points to at the time), in the order they were told.
    struct Told {
        QWidget* of = nullptr;
        std::vector<QString> descriptions;
    };
    static void Hear(Told& told) {
        screenreader::Listen([&told](QObject& control, const QString& text) {
            if (&control == told.of) {
                told.descriptions.push_back(text);
            }
        });
    }
    // A new game built while `told` listens, as under a screen reader, with
    // the board uncovered in the active player window.
    [[nodiscard]] bool ListeningOnTheBoard(Told& told) {
        Hear(told);
        OpenNewGame();
        form1->activateWindow();
        if (!QTest::qWaitForWindowActive(form1)) {
            return false;
        }
        StartWithButton();
        return true;
    }
    // The focus back on a cell of the player's board by the keys; `told`
    // hears it from now on.
    [[nodiscard]] QWidget& BackOnTheBoardByKeys(int cell, Told& told) const {
        QWidget& focus = form1->PlayerCell(cell);
        told.of = &focus;
        form1->setAttribute(Qt::WA_KeyboardFocusChange);
        form1->Board().FocusCell(cell);
        return focus;
    }
    // From the uncovered board to the battle: the standard fleet (the
    // submarine on 1 and 11), "Ok", and the computer window active.
    [[nodiscard]] bool ToTheBattle() const {
        StartWithButton();
        PlaceStandardFleet();
        StartBattle();
        return QTest::qWaitForWindowActive(&TheForm2());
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
    EXPECT_EQ(cell.text(QAccessible::Description), QString()) << "untouched water says nothing";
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
    EXPECT_EQ(cell.text(QAccessible::Description), QStringLiteral("Sottomarino"));
    // A review of the window, which reads the cells' text and not their
    // descriptions, reads the state too; water untouched is the name alone.
    const auto reviewed = [](QWidget& widget) {
        QAccessibleTextInterface* text = Interface(widget).textInterface();
        return text != nullptr ? text->text(0, text->characterCount()) : QStringLiteral("(no text)");
    };
    EXPECT_EQ(reviewed(form1->PlayerCell(34)), QStringLiteral("Colonna 4, riga D, Sottomarino"));
    EXPECT_EQ(reviewed(form1->PlayerCell(36)), QStringLiteral("Colonna 4, riga F"));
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

// Fired at from the keys, the focus cell tells the whole turn at once: the
// shot, a sinking with the ships left, and the computer's reply on the other
// window; once the focus leaves, only the cell's own state.
TEST_F(ScreenReader, TheCellFiredAtTellsTheWholeTurn) {
    Told told;
    Hear(told);
    ASSERT_TRUE(ToTheBattle());
    Form2& computer = TheForm2();
    std::vector<int> water;
    std::vector<int> submarine;
    for (int cell = FirstCell; cell <= LastCell; ++cell) {
        const int ship = Shared().ComputerGrid.at(static_cast<std::size_t>(cell)).shipNumber;
        if (ship == 0) {
            water.push_back(cell);
        } else if (ship == 1) {
            submarine.push_back(cell);
        }
    }
    const auto fire = [&computer, &told](int cell) {
        told.descriptions.clear();
        told.of = computer.Board().LBLCella.at(static_cast<std::size_t>(cell));
        computer.Board().FocusCell(cell);
        QTest::keyClick(told.of, Qt::Key_Space);
        return told.descriptions.empty() ? QString() : told.descriptions.back();
    };
    random.script = {0.0F}; // the computer's search hits cell 1
    EXPECT_EQ(
        fire(water.at(0)),
        QStringLiteral("Mancata. Il computer spara su Colonna 1, riga A e colpisce il tuo Sottomarino."));
    random.script = {0.0F}; // its probe goes right, to 11
    EXPECT_EQ(
        fire(water.at(1)),
        QStringLiteral("Mancata. Il computer spara su Colonna 2, riga A e affonda il tuo Sottomarino."));
    EXPECT_EQ(DescriptionOf(*computer.Board().LBLCella.at(static_cast<std::size_t>(water.at(0)))),
              QStringLiteral("mancata"));
    // The cell's text, what a review reads, is its state, not the news.
    QAccessibleTextInterface* text =
        Interface(*computer.Board().LBLCella.at(static_cast<std::size_t>(water.at(1)))).textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->text(0, text->characterCount()).endsWith(QStringLiteral(", mancata")));
    ASSERT_EQ(submarine.size(), 2U);
    fire(submarine.at(0));
    EXPECT_TRUE(fire(submarine.at(1))
                    .startsWith(QStringLiteral(
                        "Colpita. Sottomarino affondato, restano 4 navi. Il computer spara su Colonna ")));
}

// The shot that wins or loses the game is told like every other, on the cell
// fired at from the keys, and only then comes the box that ends the game.
TEST_F(ScreenReader, TheLastTurnIsToldBeforeTheEndBox) {
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "victory" : "defeat");
        std::vector<QString> heard; // what the focus cell told, and the boxes, in order
        screenreader::Listen([&heard](QObject& control, const QString& text) {
            auto* cell = qobject_cast<IndexedLabel*>(&control);
            if (cell != nullptr && cell->hasFocus()) {
                heard.push_back(text);
            }
        });
        host.onShow = [&heard](const RecordingHost::Message& message) {
            heard.push_back(QStringLiteral("box ") + QString::fromStdString(message.title));
        };
        OpenNewGame(); // built while someone listens, as under a screen reader
        ASSERT_TRUE(ToTheBattle());
        Form2& computer = TheForm2();
        std::vector<int> shots = CellsWith(Shared().ComputerGrid, win);
        if (!win) {
            const std::vector<int> ships = CellsWith(Shared().ComputerGrid, true);
            shots.insert(shots.end(), ships.begin(), ships.end() - 1); // never the winning cell
        }
        for (const int cell : shots) {
            if (!computer.isVisible()) {
                break;
            }
            computer.Board().FocusCell(cell);
            QTest::keyClick(computer.Board().LBLCella.at(static_cast<std::size_t>(cell)), Qt::Key_Space);
        }
        ASSERT_GE(heard.size(), 2U);
        const QString& box = heard.back();
        const QString& lastTurn = heard.at(heard.size() - 2);
        if (win) {
            EXPECT_EQ(box, QStringLiteral("box VITTORIA"));
            EXPECT_TRUE(lastTurn.startsWith(QStringLiteral("Colpita. ")));
            EXPECT_TRUE(lastTurn.endsWith(QStringLiteral(", non resta nessuna nave.")))
                << lastTurn.toStdString();
        } else {
            EXPECT_EQ(box, QStringLiteral("box Tutta la tua flotta è stata distrutta"));
            EXPECT_TRUE(lastTurn.contains(QStringLiteral(" Il computer spara su Colonna ")));
            EXPECT_TRUE(lastTurn.contains(QStringLiteral(" e affonda ")))
                << "the reply sank the last ship: " << lastTurn.toStdString();
        }
        host.onShow = nullptr;
        screenreader::Listen({});
    }
}

// Taking a ship off the board with "Modifica Posizione", by the keys, is
// heard on the control the menu gives the focus back to, as a drop is: a
// cell, or an option.
TEST_F(ScreenReader, TheRemovalIsToldWhereTheFocusComesBack) {
    Told heard;
    ASSERT_TRUE(ListeningOnTheBoard(heard));
    PlaceStandardFleet(); // the Motoscafo across from 3
    // Keys through the window system, as a player's reach the menus.
    const auto press = [](Qt::Key key) {
        QTest::keyClick(QApplication::activeWindow()->windowHandle(), key);
        QCoreApplication::processEvents();
    };
    const std::vector<QWidget*> starts = {&form1->PlayerCell(13), &form1->HorizontalOption()};
    for (QWidget* start : starts) {
        SCOPED_TRACE(start->metaObject()->className());
        if (!form1->Rules().PlacedShip(1).placed) {
            form1->Board().FocusCell(3);
            QTest::keyClick(&form1->PlayerCell(3), Qt::Key_Space); // the Motoscafo back across from 3
            ASSERT_TRUE(form1->Rules().PlacedShip(1).placed);
        }
        heard.descriptions.clear();
        heard.of = start;
        start->setFocus();
        ASSERT_TRUE(start->hasFocus());
        press(Qt::Key_F10);
        press(Qt::Key_Right); // "Modifica Posizione"
        ASSERT_EQ(QApplication::activePopupWidget(), &form1->MoveShipMenu());
        press(Qt::Key_Down);
        press(Qt::Key_Down); // "Motoscafo"
        ASSERT_EQ(form1->MoveShipMenu().activeAction(), &form1->MoveShipItem(1));
        press(Qt::Key_Return);
        EXPECT_FALSE(form1->Rules().PlacedShip(1).placed);
        EXPECT_TRUE(start->hasFocus());
        const std::vector<QString> once = {QStringLiteral("Motoscafo tolto. Da posizionare Motoscafo.")};
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return !heard.descriptions.empty();
        }));
        EXPECT_EQ(heard.descriptions, once);
        EXPECT_NE(DescriptionOf(*start), once.front()) << "the news is the change's, not the control's";
    }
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

// What reaches a screen reader on the accessibility bus. Qt sends it only
// while an assistive technology listens (on Linux the AT-SPI bridge), which
// the offscreen platform never has: run under X with
// QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 and an AT-SPI bus to see it.
class BusListener final : public QObject {
    Q_OBJECT
public:
    BusListener() {
        const QDBusReply<QString> address = QDBusConnection::sessionBus().call(
            QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                           QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
        bus = QDBusConnection::connectToBus(address.value(), QStringLiteral("evoduru-test-listener"));
        bus.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
                    QStringLiteral("PropertyChange"), this, SLOT(Heard(QDBusMessage)));
        // As a screen reader does: Qt's bridge sends its own changes only
        // for the events a reader has registered for.
        QDBusMessage listen = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"));
        listen << QStringLiteral("object:property-change:accessible-description");
        bus.call(listen);
    }
    ~BusListener() override { QDBusConnection::disconnectFromBus(QStringLiteral("evoduru-test-listener")); }
    BusListener(const BusListener&) = delete;
    BusListener& operator=(const BusListener&) = delete;

    // The value of each description change: its text, or "(no text)"; and
    // the object each came from.
    std::vector<QString> descriptions;
    std::vector<QString> paths;

private slots:
    void Heard(const QDBusMessage& message) {
        const QList<QVariant> arguments = message.arguments();
        if (arguments.size() < 4 || arguments.at(0).toString() != QStringLiteral("accessible-description")) {
            return;
        }
        const QVariant value = qvariant_cast<QDBusVariant>(arguments.at(3)).variant();
        descriptions.push_back(value.typeId() == QMetaType::QString ? value.toString()
                                                                    : QStringLiteral("(no text)"));
        paths.push_back(message.path());
    }

private: // NOLINT(readability-redundant-access-specifiers): moc's slots above
    QDBusConnection bus{QString()};
};

// A screen reader following the focus hears the drop and the turn once, as
// text, right after the key; the quiet changes of the cells around carry
// their text too (Qt's own would carry none, and the reader would lose it).
// Only on the accessibility bus (tests/with-accessibility-bus), where Qt
// sends what it tells a screen reader: it is not run anywhere else.
class OnTheAccessibilityBus : public ScreenReader {};

TEST_F(OnTheAccessibilityBus, DropsAndTurnsReachTheBusWithTheirText) {
    if (!QAccessible::isActive()) {
        // CTest runs it only there (tests/with-accessibility-bus), where it
        // must not be skipped; a run of the whole program by hand skips it.
        ASSERT_TRUE(qEnvironmentVariableIsEmpty("EVODURU_EXPECT_ACCESSIBILITY"))
            << "the accessibility bus is up, but Qt's accessibility is not active";
        GTEST_SKIP() << "no assistive technology on this platform";
    }
    BusListener listener;
    const auto heard = [&listener](const QString& text) {
        static_cast<void>(QTest::qWaitFor(
            [&] {
                return std::count(listener.descriptions.begin(), listener.descriptions.end(), text) > 0;
            },
            3000));
        QTest::qWait(100); // anything said twice would be here by now
        return std::count(listener.descriptions.begin(), listener.descriptions.end(), text);
    };
    // As a screen reader does, each cell the focus comes to is read before
    // the key that follows.
    const auto present = [](QWidget& cell) {
        static_cast<void>(DescriptionOf(cell));
    };
    StartWithButton();
    PlaceStandardFleet(1);
    form1->Board().FocusCell(34);
    SelectShip(1);
    form1->Board().FocusCell(34);
    present(form1->PlayerCell(34));
    QTest::keyClick(&form1->PlayerCell(34), Qt::Key_Space);
    EXPECT_EQ(heard(QStringLiteral("Motoscafo posizionato. Flotta completa, premi Ok.")), 1);
    StartBattle();
    Form2& computer = TheForm2();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&computer));
    const int water = CellsWith(Shared().ComputerGrid, false).front();
    IndexedLabel& target = *computer.Board().LBLCella.at(static_cast<std::size_t>(water));
    random.script = {0.0F}; // the computer's search hits cell 1
    computer.Board().FocusCell(water);
    present(target);
    QTest::keyClick(&target, Qt::Key_Space);
    EXPECT_EQ(heard(QStringLiteral(
                  "Mancata. Il computer spara su Colonna 1, riga A e colpisce il tuo Sottomarino.")),
              1);
    EXPECT_EQ(heard(QStringLiteral("Sottomarino colpito")), 1) << "the reply, on the player's board";
    // Only the change carries the news: read there, the cell says its state.
    EXPECT_EQ(DescriptionOf(target), QStringLiteral("mancata"));
    // Every change carries its text, and none comes from the application,
    // whose description (the program's path) a reader may read out.
    EXPECT_EQ(
        std::count(listener.descriptions.begin(), listener.descriptions.end(), QStringLiteral("(no text)")),
        0);
    for (const QString& path : listener.paths) {
        EXPECT_FALSE(path.endsWith(QStringLiteral("/root"))) << "a change on the application";
    }
}

// The turn is told once, when it is over, to the reader that follows the
// focus: a refused shot on the same cell tells it nothing again. Offscreen,
// a listener of the game's own hears in place of a screen reader.
TEST_F(ScreenReader, TheTurnIsToldOnce) {
    Told told;
    Hear(told);
    OpenNewGame(); // built while someone listens, as under a screen reader
    ASSERT_TRUE(ToTheBattle());
    Form2& computer = TheForm2();
    const int water = CellsWith(Shared().ComputerGrid, false).front();
    IndexedLabel* shot = computer.Board().LBLCella.at(static_cast<std::size_t>(water));
    told.of = shot;
    random.script = {0.0F}; // the computer's search hits cell 1
    computer.Board().FocusCell(water);
    QTest::keyClick(shot, Qt::Key_Space);
    QCoreApplication::processEvents();
    const std::vector<QString> once = {
        QStringLiteral("Mancata. Il computer spara su Colonna 1, riga A e colpisce il tuo Sottomarino.")};
    EXPECT_EQ(told.descriptions, once);
    QTest::keyClick(shot, Qt::Key_Space); // a cell fired at before: refused
    QCoreApplication::processEvents();
    EXPECT_EQ(LastPrompt(), QStringLiteral("Scegli un altra casella"));
    EXPECT_EQ(told.descriptions, once) << "the refused shot told the last turn again";
}

// Only the change carries the turn: the cell's description stays its state.
// A reader that has read the cell before the key hears the change from
// that; one quicker or slower than the key (the key first, the focus taken
// only then) reads the state as it gets there, and hears the turn as a
// change from it, not as the same text again (which Orca 48 keeps quiet).
TEST_F(ScreenReader, TheTurnIsOnlyTheChangesNotTheCells) {
    Told told;
    Hear(told);
    OpenNewGame();
    ASSERT_TRUE(ToTheBattle());
    Form2& computer = TheForm2();
    const std::vector<int> water = CellsWith(Shared().ComputerGrid, false);
    const std::vector<QString> turns = {
        QStringLiteral("Mancata. Il computer spara su Colonna 1, riga A e colpisce il tuo Sottomarino."),
        QStringLiteral("Mancata. Il computer spara su Colonna 2, riga A e affonda il tuo Sottomarino.")};
    for (const bool readFirst : {true, false}) {
        SCOPED_TRACE(readFirst ? "read before the key" : "the key first");
        told.descriptions.clear();
        auto* shot = computer.Board().LBLCella.at(static_cast<std::size_t>(water.at(readFirst ? 0 : 1)));
        told.of = shot;
        computer.Board().FocusCell(water.at(readFirst ? 0 : 1));
        if (readFirst) {
            EXPECT_EQ(DescriptionOf(*shot), QStringLiteral("non colpita"));
        }
        random.script = {0.0F}; // the computer's search hits cell 1, its probe goes right
        QTest::keyClick(shot, Qt::Key_Space);
        QCoreApplication::processEvents();
        EXPECT_EQ(DescriptionOf(*shot), QStringLiteral("mancata"));
        EXPECT_EQ(told.descriptions, std::vector<QString>{turns.at(readFirst ? 0 : 1)});
    }
}

// Back on the board by the keys after choosing a ship, the preview is made
// again for the cell, which goes through other states on the way (the ship
// leaving the board on its way to lying on another): a reader is told the
// cell once, as it ends up.
TEST_F(ScreenReader, ACellArrivedAtIsToldAsThePreviewEnds) {
    Told told;
    ASSERT_TRUE(ListeningOnTheBoard(told));
    ASSERT_TRUE(Place(0, 1, true)); // the Sottomarino on column 1 and 2 of row A
    Select(1, true);                // the Motoscafo, across
    QWidget& cell = BackOnTheBoardByKeys(1, told);
    ASSERT_TRUE(cell.hasFocus());
    const QString ends = DescriptionOf(cell);
    EXPECT_EQ(ends.toStdString(), "Sottomarino, Motoscafo in orizzontale, sopra un'altra nave");
    EXPECT_EQ(QStringList(told.descriptions.begin(), told.descriptions.end())
                  .join(QStringLiteral(" / "))
                  .toStdString(),
              ends.toStdString());
}

// A reader says a change only when its text differs from the last it was
// told of the control (Orca 48): the edge met again by the same arrow is
// told again all the same, with a blank that no voice reads.
TEST_F(ScreenReader, TheSameNewsAgainIsToldAgain) {
    Told told;
    ASSERT_TRUE(ListeningOnTheBoard(told));
    Select(1, true); // the Motoscafo, across
    QWidget& cell = BackOnTheBoardByKeys(1, told);
    ASSERT_TRUE(cell.hasFocus());
    told.descriptions.clear();
    const auto up = [&cell] {
        QTest::keyClick(&cell, Qt::Key_Up);
        QCoreApplication::processEvents();
    };
    for (int press = 0; press < 3; ++press) {
        up();
    }
    // What another control is told meanwhile changes nothing of what the
    // reader keeps of this one.
    screenreader::DescriptionChanged(form1->PlayerCell(2), QStringLiteral("Bordo della griglia"));
    up();
    EXPECT_EQ(
        QStringList(told.descriptions.begin(), told.descriptions.end()).join(QLatin1Char('/')).toStdString(),
        "Bordo della griglia/Bordo della griglia /Bordo della griglia/Bordo della griglia ");
}

// Qt 6.8 lets a key reach the cell the computer window gives the focus to
// before the window system has activated the window, and so before Qt has
// told a screen reader the focus is there: the turn is told once it has.
TEST_F(ScreenReader, ATurnBeforeTheWindowIsActiveIsToldOnceTheFocusIsThere) {
    Told told;
    Hear(told);
    OpenNewGame();
    ASSERT_TRUE(ToTheBattle());
    Form2& computer = TheForm2();
    const int water = CellsWith(Shared().ComputerGrid, false).front();
    IndexedLabel* shot = computer.Board().LBLCella.at(static_cast<std::size_t>(water));
    told.of = shot;
    computer.Board().FocusCell(water);
    form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form1));
    ASSERT_EQ(computer.focusWidget(), shot);
    random.script = {0.0F}; // the computer's search hits cell 1
    QTest::keyClick(shot, Qt::Key_Space);
    QCoreApplication::processEvents();
    const QString turn =
        QStringLiteral("Mancata. Il computer spara su Colonna 1, riga A e colpisce il tuo Sottomarino.");
    EXPECT_EQ(std::count(told.descriptions.begin(), told.descriptions.end(), turn), 0)
        << "told before the focus";
    computer.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&computer));
    ASSERT_TRUE(shot->hasFocus());
    QCoreApplication::processEvents();
    EXPECT_EQ(std::count(told.descriptions.begin(), told.descriptions.end(), turn), 1);
    ASSERT_FALSE(told.descriptions.empty());
    EXPECT_EQ(told.descriptions.back(), turn);
}

} // namespace

#include "AccessibilityTests.moc"
