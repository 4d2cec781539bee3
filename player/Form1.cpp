#include "player/Form1.h"

#include "speech/Names.h"
#include "speech/News.h"
#include "toolkit/ColourBox.h"
#include "toolkit/Cover.h"
#include "toolkit/FrameBox.h"
#include "toolkit/GameLook.h"
#include "toolkit/Pictures.h"
#include "toolkit/ScreenPlace.h"
#include "toolkit/Text.h"
#include "toolkit/Twips.h"
#include "toolkit/WindowFamily.h"
#include "toolkit/WindowKeys.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

constexpr TwipsRect ClientArea = {675, 2595, 7635, 5955}; // designed screen position and client size

// The borderless frame of each ship option (Frame2, Frame5, Frame4, Frame6,
// Frame3, top to bottom) and the option's width and height inside it.
struct ShipOptionPlace {
    int frameTop;
    int width;
    int height;
};
constexpr std::array<ShipOptionPlace, FleetSize> ShipOptionPlaces = {{
    {360, 1695, 195},
    {720, 1935, 255},
    {1080, 1815, 195},
    {1440, 1935, 255},
    {1800, 1815, 255},
}};

// The ship pictures: which index of the picture array shows which ship, and
// where. Three lie in the status frame, two on the window over it.
struct ShipPicturePlace {
    std::size_t index;
    bool inFrame;
    int left;
    int top;
};
constexpr std::array<ShipPicturePlace, FleetSize> ShipPicturePlaces = {{
    {0, true, 240, 240},
    {1, true, 1560, 240},
    {5, true, 2880, 240},
    {3, false, 4440, 5160},
    {4, false, 5880, 5160},
}};

struct MarkerPlace {
    bool inFrame;
    TwipsRect place;
    bool onWindowColour;
};
constexpr std::array<MarkerPlace, FleetSize> MarkerPlaces = {{
    {false, {480, 5280, 495, 375}, false},
    {true, {1680, 360, 495, 375}, false},
    {false, {3120, 5280, 495, 327}, true},
    {false, {4560, 5280, 495, 327}, true},
    {false, {6000, 5280, 495, 327}, true},
}};

// Left of the status square with the highest index of each ship, in the frame;
// the squares follow 240 twips apart down to index 1, the rightmost.
constexpr std::array<int, FleetSize> StatusSquareLefts = {360, 1560, 2880, 4200, 5520};

} // namespace

Form1::Form1(Placement& placement)
    : placement_(placement) {
    setWindowTitle(QStringLiteral("D i v a r  E v o d u r u "));
    // The title's letters stand apart; a screen reader would spell it.
    setAccessibleName(QStringLiteral("Divar Evoduru"));
    setWindowIcon(pictures::PlayerIcon());
    look::Hold(*this);
    BuildControls();
    ConnectEvents();
    // The rules ran the window's load already: show what it set.
    placement_.Attach(*this);
    ShowEverything();
}

Form1::~Form1() = default;

void Form1::BuildControls() {
    auto* client = new QWidget(this);
    const QRect area = twips::ToPixels(ClientArea);
    client->setMinimumSize(area.size());
    setCentralWidget(client);
    BuildMenus();
    move(area.topLeft());
    resize(area.width(), area.height() + menuBar()->sizeHint().height());
    screens::KeepOnScreen(*this);
    family::FloatWhereTiled(*this);

    board_.Build(client, [this](CellIndex cell) {
        return CellDescription(cell);
    });
    BuildFleetFrame(client);
    BuildStatusPanel(client);
    BuildSplash(client);
    look::FitCaptions(*this);
    keys::PrepareWindow(*this);
}

void Form1::BuildFleetFrame(QWidget* client) {
    Frame1 = new FrameBox(QStringLiteral(" LA FLOTTA"), client);
    Frame1->setGeometry(twips::ToPixels(5160, 360, 2415, 3975));
    // A black caption. The options inherit the frame's colours, so the disabled group stays the
    // style's: a locked option shows the disabled text.
    QPalette black = Frame1->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        black.setColor(group, QPalette::WindowText, Qt::black);
    }
    Frame1->setPalette(black);

    // Each ship option alone in a borderless frame: none clears another.
    for (int i = 0; i < FleetSize; ++i) {
        const ShipOptionPlace& place = ShipOptionPlaces.at(Slot(i));
        auto* frame = new QWidget(Frame1);
        frame->setGeometry(twips::ToPixels(120, place.frameTop, 2175, 495));
        auto* option = new OptionButton(Text(Ships.at(Slot(i)).optionCaption), frame, false);
        // Said without the carrier's hyphen, which a screen reader reads out, and with its length.
        option->setAccessibleName(Text(speech::ShipName(ShipNumberOf(i))));
        option->setAccessibleDescription(Text(speech::ShipLength(ShipNumberOf(i))));
        option->setGeometry(twips::ToPixels(120, 120, place.width, place.height));
        OPTNave.at(Slot(i)) = option;
    }

    Frame7 = new FrameBox(QStringLiteral("Posizionamento della nave"), Frame1);
    Frame7->setGeometry(twips::ToPixels(120, 2400, 2175, 1095));
    OPTOrizzontale = new OptionButton(QStringLiteral("Orizzontale"), Frame7, true);
    OPTOrizzontale->setGeometry(twips::ToPixels(240, 240, 1575, 375));
    OPTVerticale = new OptionButton(QStringLiteral("Verticale"), Frame7, true);
    OPTVerticale->setGeometry(twips::ToPixels(240, 720, 1455, 255));

    CMDOk = new QPushButton(QStringLiteral("Ok"), Frame1);
    CMDOk->setGeometry(twips::ToPixels(120, 3600, 975, 255));
    CMDannulla = new QPushButton(QStringLiteral("Annulla"), Frame1);
    CMDannulla->setGeometry(twips::ToPixels(1200, 3600, 975, 255));
}

void Form1::BuildStatusPanel(QWidget* client) {
    FRMSituazione = new FrameBox(QStringLiteral("Situazione della flotta"), client);
    const TwipsRect frame = {120, 4920, 7095, 975};
    FRMSituazione->setGeometry(twips::ToPixels(frame));

    for (int n = 1; n <= FleetSize; ++n) {
        const int left = StatusSquareLefts.at(Slot(n - 1));
        const int length = ShipLengthOf(n);
        for (int k = length; k >= 1; --k) {
            auto* square = new ColourBox(FRMSituazione, ColourBox::Border::Sunken);
            square->setGeometry(twips::ToPixels(left + 240 * (length - k), 720, 255, 135));
            square->setAccessibleName(Text(speech::StatusSquareName(n, k, PlayerScreen::Square::Unmarked)));
            PCT.at(Slot(n)).at(Slot(k)) = square;
        }
    }

    // Window children lie over the frame: their places are in window twips.
    const auto makePicture = [&](bool inFrame, const TwipsRect& place) {
        QWidget* parent = inFrame ? static_cast<QWidget*>(FRMSituazione) : client;
        auto* picture = new ColourBox(parent);
        picture->setGeometry(twips::ToPixels(place));
        if (!inFrame) {
            picture->raise();
        }
        return picture;
    };
    for (int n = 1; n <= FleetSize; ++n) {
        const ShipPicturePlace& place = ShipPicturePlaces.at(Slot(n - 1));
        ColourBox* picture = makePicture(place.inFrame, {place.left, place.top, 770, 380});
        picture->SetBackColour(WindowBackgroundColour);
        picture->SetPicture(
            [n] {
                return pictures::Ship(n);
            },
            [n] {
                return pictures::Ship2x(n);
            });
        picture->setAccessibleName(Text(speech::ShipPictureName(n)));
        Picture1.at(place.index) = picture;
    }
    for (int i = 0; i < FleetSize; ++i) {
        const MarkerPlace& place = MarkerPlaces.at(Slot(i));
        ColourBox* marker = makePicture(place.inFrame, place.place);
        marker->SetBackColour(place.onWindowColour ? WindowBackgroundColour : ButtonFaceColour);
        marker->SetPicture(pictures::SunkMarker, pictures::SunkMarker2x);
        marker->SetSpeech(ColourBox::NameOnly([i] {
            return Text(speech::SunkMarkerName(i + 1));
        }));
        marker->raise();
        marker->hide();
        PTCBomba.at(Slot(i)) = marker;
    }
}

void Form1::BuildSplash(QWidget* client) {
    // Larger than the client area: it covers the whole window and is clipped.
    PTCSfondo = new ColourBox(client);
    PTCSfondo->setGeometry(twips::ToPixels(0, 0, 7815, 6135));
    PTCSfondo->SetPicture(pictures::DrawSplash);
    // The picture the buttons lie on: described, but with no name, so that a
    // screen reader does not say it before each of them.
    PTCSfondo->setAccessibleDescription(Text(speech::SplashDescription()));
    PTCSfondo->raise();
    CMDIncomincia = new QPushButton(Text(placement_.Screen().startCaption), PTCSfondo);
    CMDIncomincia->setGeometry(twips::ToPixels(5400, 4920, 1815, 615));
    CMDIncomincia->setFont(look::DialogFont(true));
    look::FitCaption(*CMDIncomincia, CMDIncomincia->text(), 8);
    new Cover(*PTCSfondo); // nothing under the splash takes the keyboard
}

void Form1::BuildMenus() {
    fileMenu_ = menuBar()->addMenu(QStringLiteral("File"));
    MNTNuova = fileMenu_->addAction(Text(NewGameCaption));
    EdtEsci = fileMenu_->addAction(QStringLiteral("Esci"));
    EDTModifica = menuBar()->addMenu(QStringLiteral("Modifica Posizione"));
    look::HoldMenus(*menuBar());
    for (int i = 0; i < FleetSize; ++i) {
        EDTNave.at(Slot(i)) = EDTModifica->addAction(Text(Ships.at(Slot(i)).menuCaption));
    }
}

void Form1::ConnectEvents() {
    connect(CMDIncomincia, &QPushButton::clicked, this, [this] {
        placement_.PressStartButton();
    });
    connect(MNTNuova, &QAction::triggered, this, [this] {
        placement_.ChooseNewGame();
    });
    connect(EdtEsci, &QAction::triggered, this, [this] {
        placement_.ChooseExit();
    });
    // The menu's Click comes before its items are shown.
    connect(EDTModifica, &QMenu::aboutToShow, this, [this] {
        placement_.OpenMoveShipMenu();
    });
    for (int i = 0; i < FleetSize; ++i) {
        connect(EDTNave.at(Slot(i)), &QAction::triggered, this, [this, i] {
            placement_.PickShipToMove(i);
        });
        // The option has already changed itself: if the rules refuse, show
        // their state again.
        connect(OPTNave.at(Slot(i)), &OptionButton::Click, this, [this, i] {
            placement_.ChooseShip(i);
            ControlChanged(Control::ShipOption, i);
        });
    }
    connect(OPTOrizzontale, &OptionButton::Click, this, [this] {
        placement_.ChooseOrientation(true);
        ControlChanged(Control::Orientation, 0);
    });
    connect(OPTVerticale, &OptionButton::Click, this, [this] {
        placement_.ChooseOrientation(false);
        ControlChanged(Control::Orientation, 0);
    });
    connect(CMDannulla, &QPushButton::clicked, this, [this] {
        placement_.Cancel();
    });
    connect(CMDOk, &QPushButton::clicked, this, [this] {
        placement_.ConfirmFleet();
    });
    for (int cell = FirstCell; cell <= LastCell; ++cell) {
        IndexedLabel* label = board_.LBLCella.at(Slot(cell));
        connect(label, &IndexedLabel::Click, this, [this](int index) {
            if (placement_.Activate(static_cast<CellIndex>(index))) {
                FocusAfterPlacement();
            }
        });
        connect(label, &IndexedLabel::MouseMove, this, [this](int index) {
            placement_.PointAt(static_cast<CellIndex>(index));
        });
        connect(label, &IndexedLabel::FocusArrived, this, [this](int index) {
            placement_.FocusAt(static_cast<CellIndex>(index));
        });
    }
}

void Form1::closeEvent(QCloseEvent* event) {
    event->accept();
    placement_.ChooseExit();
}

void Form1::FocusAfterPlacement() {
    // Placed from the board by the keys or a screen reader: the focus stays
    // on the cell, which now tells the ship lying there, and Tab goes on to
    // the next ship to place.
    if (const QWidget* focus = QApplication::focusWidget();
        focus != nullptr && qobject_cast<const IndexedLabel*>(focus) != nullptr && focus->window() == this) {
        return;
    }
    // Else the placed ship's option is locked now, and Qt would hand its focus
    // on to whatever follows it: the next ship to place, or "Ok", is where the
    // player goes next.
    for (int ship = 0; ship < FleetSize; ++ship) {
        if (!placement_.PlacedShip(ship).placed && OPTNave.at(Slot(ship))->isEnabled()) {
            OPTNave.at(Slot(ship))->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (CMDOk->isEnabled()) {
        CMDOk->setFocus(Qt::OtherFocusReason);
    }
}

QString Form1::CellDescription(CellIndex cell) const {
    return Text(speech::OwnCellState(cell, placement_.ShipOn(cell), placement_.FiredAt(cell),
                                     placement_.Screen().verdict));
}

ColourBox& Form1::PlayerCell(CellIndex cell) const {
    return *board_.LBLCella.at(Slot(cell));
}

ColourBox& Form1::StatusSquare(int shipNumber, int k) const {
    return *PCT.at(Slot(shipNumber)).at(Slot(k));
}

QWidget& Form1::SunkMarker(int marker) const {
    return *PTCBomba.at(Slot(marker));
}

QWidget& Form1::Splash() const {
    return *PTCSfondo;
}

ColourBox& Form1::ShipPicture(int shipNumber) const {
    return *Picture1.at(ShipPicturePlaces.at(Slot(shipNumber - 1)).index);
}
