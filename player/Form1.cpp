#include "player/Form1.h"

#include "toolkit/Accessibility.h"
#include "toolkit/ColourBox.h"
#include "toolkit/FrameBox.h"
#include "toolkit/GameLook.h"
#include "toolkit/Pictures.h"
#include "toolkit/ScreenPlace.h"
#include "toolkit/Twips.h"

#include <QAction>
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

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

Form1::Form1(Module1& shared, Platform& platform)
    : shared(shared)
    , platform(platform) {
    setWindowTitle(QStringLiteral("D i v a r  E v o d u r u "));
    setWindowIcon(pictures::PlayerIcon());
    BuildControls();
    ConnectEvents();
    Form_Load();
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

    board.Build(client);
    BuildFleetFrame(client);
    BuildStatusPanel(client);
    BuildSplash(client);
    look::FitCaptions(*this);
}

void Form1::BuildFleetFrame(QWidget* client) {
    Frame1 = new FrameBox(QStringLiteral(" LA FLOTTA"), client);
    Frame1->setGeometry(twips::ToPixels(5160, 360, 2415, 3975));
    QPalette black = Frame1->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    Frame1->setPalette(black);

    // Each ship option alone in a borderless frame: none clears another.
    for (int i = 0; i < FleetSize; ++i) {
        const ShipOptionPlace& place = ShipOptionPlaces.at(Slot(i));
        auto* frame = new QWidget(Frame1);
        frame->setGeometry(twips::ToPixels(120, place.frameTop, 2175, 495));
        auto* option = new OptionButton(Text(Ships.at(Slot(i)).optionCaption), frame, false);
        option->setGeometry(twips::ToPixels(120, 120, place.width, place.height));
        shipFrames.at(Slot(i)) = frame;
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
    CMDOk->setEnabled(false);
    CMDannulla = new QPushButton(QStringLiteral("Annulla"), Frame1);
    CMDannulla->setGeometry(twips::ToPixels(1200, 3600, 975, 255));
    CMDannulla->setEnabled(false);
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
            square->setAccessibleName(speech::StatusSquareName(n, k));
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
        picture->SetPicture(pictures::Ship(n), [n] { return pictures::Ship2x(n); });
        picture->setAccessibleName(speech::ShipPictureName(n));
        Picture1.at(place.index) = picture;
    }
    for (int i = 0; i < FleetSize; ++i) {
        const MarkerPlace& place = MarkerPlaces.at(Slot(i));
        ColourBox* marker = makePicture(place.inFrame, place.place);
        marker->SetBackColour(place.onWindowColour ? WindowBackgroundColour : ButtonFaceColour);
        marker->SetPicture(pictures::SunkMarker(), pictures::SunkMarker2x);
        marker->setAccessibleName(speech::SunkMarkerName(i + 1));
        marker->raise();
        marker->hide();
        PTCBomba.at(Slot(i)) = marker;
    }
}

void Form1::BuildSplash(QWidget* client) {
    // Larger than the client area: it covers the whole window and is clipped.
    PTCSfondo = new ColourBox(client);
    PTCSfondo->setGeometry(twips::ToPixels(0, 0, 7815, 6135));
    PTCSfondo->SetPicture(pictures::Splash());
    PTCSfondo->setAccessibleName(QStringLiteral("Nave ormeggiata in porto"));
    PTCSfondo->raise();
    CMDIncomincia = new QPushButton(QStringLiteral("Inizia una nuova partita"), PTCSfondo);
    CMDIncomincia->setGeometry(twips::ToPixels(5400, 4920, 1815, 615));
    CMDIncomincia->setFont(look::DialogFont(true));
    look::FitCaption(*CMDIncomincia, CMDIncomincia->text(), 8);
}

void Form1::BuildMenus() {
    fileMenu = menuBar()->addMenu(QStringLiteral("File"));
    MNTNuova = fileMenu->addAction(QStringLiteral("Inizia una nuova partita"));
    EdtEsci = fileMenu->addAction(QStringLiteral("Esci"));
    EDTModifica = menuBar()->addMenu(QStringLiteral("Modifica Posizione"));
    for (int i = 0; i < FleetSize; ++i) {
        EDTNave.at(Slot(i)) = EDTModifica->addAction(Text(Ships.at(Slot(i)).menuCaption));
    }
}

void Form1::ConnectEvents() {
    connect(CMDIncomincia, &QPushButton::clicked, this, &Form1::CMDIncomincia_Click);
    connect(MNTNuova, &QAction::triggered, this, &Form1::MNTNuova_Click);
    connect(EdtEsci, &QAction::triggered, this, &Form1::EdtEsci_Click);
    // The menu's Click comes before its items are shown.
    connect(EDTModifica, &QMenu::aboutToShow, this, &Form1::EDTModifica_Click);
    for (int i = 0; i < FleetSize; ++i) {
        connect(EDTNave.at(Slot(i)), &QAction::triggered, this, [this, i] { EDTNave_Click(i); });
        connect(OPTNave.at(Slot(i)), &OptionButton::Click, this, [this, i] { OPTNave_Click(i); });
    }
    connect(OPTOrizzontale, &OptionButton::Click, this, &Form1::OPTOrizzontale_Click);
    connect(OPTVerticale, &OptionButton::Click, this, &Form1::OPTVerticale_Click);
    connect(CMDannulla, &QPushButton::clicked, this, &Form1::CMDannulla_Click);
    connect(CMDOk, &QPushButton::clicked, this, &Form1::CMDOk_Click);
    for (int cell = FirstCell; cell <= LastCell; ++cell) {
        IndexedLabel* label = board.LBLCella.at(Slot(cell));
        connect(label, &IndexedLabel::Click, this, &Form1::LBLCella_Click);
        connect(label, &IndexedLabel::MouseMove, this, &Form1::LBLCella_MouseMove);
    }
}

void Form1::Form_Load() {
    for (OptionButton* option : OPTNave) {
        option->SetValue(false);
    }
    OPTOrizzontale->SetValue(true); // its Click sets horizontal
    OPTVerticale->SetValue(false);
    lastCell = 0;
    previewValid = false;
    selectedShip = NoShipSelected;
    shared.InitPalette();
}

void Form1::CMDIncomincia_Click() {
    PTCSfondo->hide();
    CMDIncomincia->hide();
    // At the end of the game the same button reads "Fine" and ends the program.
    if (CMDIncomincia->text() == QStringLiteral("Fine")) {
        platform.programEnd.EndProgram();
    }
}

void Form1::MNTNuova_Click() {
    PTCSfondo->hide();
    CMDIncomincia->hide();
    MNTNuova->setEnabled(false);
}

void Form1::EdtEsci_Click() {
    platform.programEnd.EndProgram();
}

void Form1::closeEvent(QCloseEvent* event) {
    event->accept();
    platform.programEnd.EndProgram();
}

Form2& Form1::TheForm2() {
    if (!form2) {
        form2 = std::make_unique<Form2>(shared, platform, *this);
    }
    return *form2;
}

ColourBox& Form1::PlayerCell(CellIndex cell) {
    return Cell(cell);
}

ColourBox& Form1::StatusSquare(int shipNumber, int k) {
    return *PCT.at(Slot(shipNumber)).at(Slot(k));
}

QWidget& Form1::SunkMarker(int marker) {
    return *PTCBomba.at(Slot(marker));
}

QWidget& Form1::Splash() {
    return *PTCSfondo;
}

QPushButton& Form1::StartButton() {
    return *CMDIncomincia;
}

ColourBox& Form1::ShipPicture(int shipNumber) const {
    return *Picture1.at(ShipPicturePlaces.at(Slot(shipNumber - 1)).index);
}

ColourBox& Form1::Cell(int cell) const {
    return *board.LBLCella.at(Slot(cell));
}

void Form1::ResetBoardColours() {
    const Colour neutral = shared.DefaultColour();
    for (int cell = FirstCell; cell <= LastCell; ++cell) {
        Cell(cell).SetBackColour(neutral);
    }
}

void Form1::SplitCellIndex(CellIndex n) {
    cellOffset = n - 1;
    const CellSplit at = ::SplitCellIndex(n);
    cellColumn = at.column;
    cellRow = at.row;
}

void Form1::HighlightHeaders() {
    board.PaintHeaders(PaletteColour(PaletteEntry::Header));
    const Colour highlight = PaletteColour(PaletteEntry::HeaderHighlight);
    board.TXTIdendificatore.at(Slot(cellColumn - 1))->SetBackColour(highlight);
    board.TXTIdeRiga.at(Slot(cellRow - 1))->SetBackColour(highlight);
}
