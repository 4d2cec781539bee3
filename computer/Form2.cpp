#include "computer/Form2.h"

#include "toolkit/Accessibility.h"
#include "toolkit/ColourBox.h"
#include "toolkit/FrameBox.h"
#include "toolkit/GameLook.h"
#include "toolkit/Pictures.h"
#include "toolkit/ScreenPlace.h"
#include "toolkit/Twips.h"

#include <QCloseEvent>
#include <QPushButton>

namespace {

constexpr TwipsRect WindowPlace = {5805, 1365, 5265, 6120};
constexpr TwipsRect StatusFrame = {120, 4920, 5055, 1095};
constexpr std::array<int, FleetSize> ShipPictureLefts = {240, 1230, 2220, 3210, 4200};
constexpr std::array<TwipsRect, FleetSize> MarkerPlaces = {{
    {600, 5400, 375, 345},
    {1560, 5400, 375, 315},
    {2520, 5400, 375, 315},
    {3480, 5400, 375, 315},
    {4440, 5400, 375, 315},
}};

QString ShotsMessage(const char* before, int shots) {
    return QString::fromUtf8(before) + QString::number(shots) + QStringLiteral(" colpi");
}

} // namespace

Form2::Form2(Module1& shared, Platform& platform, PlayerWindow& form1)
    : shared(shared)
    , platform(platform)
    , form1(form1)
    , targeting(shared, platform.random, *this) {
    setWindowTitle(QStringLiteral("Navi Computer"));
    setWindowIcon(pictures::ComputerIcon());
    const QRect place = twips::ToPixels(WindowPlace);
    move(place.topLeft());
    resize(place.size());
    screens::KeepOnScreen(*this);
    BuildControls();
    look::FitCaptions(*this);
    Form_Load();
}

void Form2::BuildControls() {
    board.Build(this);
    for (int cell = FirstCell; cell <= LastCell; ++cell) {
        IndexedLabel* label = board.LBLCella.at(static_cast<std::size_t>(cell));
        connect(label, &IndexedLabel::Click, this, &Form2::LBLCella_Click);
        connect(label, &IndexedLabel::MouseMove, this, &Form2::LBLCella_MouseMove);
    }

    FRMSituazione = new FrameBox(QStringLiteral("Flotta COM"), this);
    FRMSituazione->setGeometry(twips::ToPixels(StatusFrame));
    for (int k = 0; k < FleetSize; ++k) {
        auto* picture = new ColourBox(FRMSituazione);
        picture->setGeometry(
            twips::ToPixels(ShipPictureLefts.at(static_cast<std::size_t>(k)), 360, 770, 380));
        picture->SetBackColour(WindowBackgroundColour);
        picture->SetPicture(pictures::Ship(ShipNumberOf(k)),
                            [k] { return pictures::Ship2x(ShipNumberOf(k)); });
        picture->setAccessibleName(speech::ShipPictureName(ShipNumberOf(k)));
        PTC.at(static_cast<std::size_t>(k)) = picture;
    }
    // The markers are children of the window, in front of the frame and of
    // the ship pictures they cover.
    for (int k = 0; k < FleetSize; ++k) {
        auto* marker = new ColourBox(this);
        marker->setGeometry(twips::ToPixels(MarkerPlaces.at(static_cast<std::size_t>(k))));
        marker->SetPicture(pictures::SunkMarker(), pictures::SunkMarker2x);
        marker->setAccessibleName(speech::SunkMarkerName(ShipNumberOf(k)));
        marker->hide();
        marker->raise();
        PTCBomba.at(static_cast<std::size_t>(k)) = marker;
    }
}

void Form2::Form_Load() {
    shipLengths = ComputerFleet::shipLengths;
    for (int n = 1; n <= FleetSize; ++n) {
        playerShipsLeft.at(Slot(n)) = ShipLengthOf(n);
        computerShipsLeft.at(Slot(n)) = ShipLengthOf(n);
    }
    computerSunk = 0;
    playerSunk = 0;
    fleet.PlaceComputerFleet(platform.random, shared.ComputerGrid);
    targeting.lastHit = 0;
    targeting.streak = 0;
    palette = PaletteValues;
}

Colour Form2::PaletteColour(int entry) const {
    return ColourFromPaletteValue(palette.at(static_cast<std::size_t>(entry)));
}

void Form2::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void Form2::SplitCellIndex(CellIndex n) {
    const CellSplit at = ::SplitCellIndex(n);
    cellColumn = at.column;
    cellRow = at.row;
}

void Form2::HighlightHeaders() {
    board.PaintHeaders(PaletteColour(PaletteEntry::Header));
    const Colour highlight = PaletteColour(PaletteEntry::HeaderHighlight);
    board.TXTIdendificatore.at(static_cast<std::size_t>(cellColumn - 1))->SetBackColour(highlight);
    board.TXTIdeRiga.at(static_cast<std::size_t>(cellRow - 1))->SetBackColour(highlight);
}

void Form2::LBLCella_MouseMove(int index) {
    SplitCellIndex(static_cast<CellIndex>(index));
    HighlightHeaders();
}

void Form2::LBLCella_Click(int index) {
    if (!shared.PlayerTurn) {
        platform.messages.Show(QStringLiteral("Aspetta il tuo turno"),
                               QStringLiteral("  ELABORAZIONE DELLE INFORMAZIONI   "));
        return;
    }
    ++playerShots;
    GridCell& target = shared.ComputerGrid.at(static_cast<std::size_t>(index));
    if (target.shot) {
        platform.messages.Show(QStringLiteral("Scegli un altra casella"),
                               QStringLiteral("   CASELLA GIA UTILIZZATA   "));
        return;
    }
    IndexedLabel& cell = *board.LBLCella.at(static_cast<std::size_t>(index));
    if (target.shipNumber != 0) {
        cell.SetBackColour(PaletteColour(PaletteEntry::Red));
        target.shot = true;
        cell.setAccessibleDescription(speech::ShotState(true));
        DamageComputerShip(static_cast<CellIndex>(index));
        if (computerSunk == FleetSize) {
            return; // the winning shot: the computer does not fire again
        }
    } else {
        target.shot = true;
        cell.SetBackColour(PaletteColour(PaletteEntry::Miss));
        cell.setAccessibleDescription(speech::ShotState(false));
    }
    shared.PlayerTurn = false;
    targeting.ComputerTurn();
}

void Form2::DamageComputerShip(CellIndex cell) {
    const int n = shared.ComputerGrid.at(static_cast<std::size_t>(cell)).shipNumber;
    if (--computerShipsLeft.at(Slot(n)) == 0) {
        PTCBomba.at(static_cast<std::size_t>(n - 1))->show();
        ++computerSunk;
    }
    if (computerSunk == FleetSize) {
        platform.messages.Show(ShotsMessage("Complimenti, hai vinto in ", playerShots),
                               QStringLiteral("VITTORIA"));
        ShowEndScreen();
    }
}

void Form2::PaintPlayerShot(CellIndex cell, bool hit) {
    ColourBox& label = form1.PlayerCell(cell);
    label.SetBackColour(PaletteColour(hit ? PaletteEntry::Red : PaletteEntry::Miss));
    label.setAccessibleDescription(
        speech::CellState(shared.PlayerGrid.at(static_cast<std::size_t>(cell)).shipNumber, true));
}

void Form2::DamagePlayerShip(CellIndex cell) {
    const int n = shared.PlayerGrid.at(static_cast<std::size_t>(cell)).shipNumber;
    int& left = playerShipsLeft.at(Slot(n));
    --left;
    // The first hit reddens the leftmost square (the highest index), the
    // sinking hit square 1, so the red fills each row from left to right.
    ColourBox& square = form1.StatusSquare(n, left + 1);
    square.SetBackColour(PaletteColour(PaletteEntry::Red));
    square.setAccessibleDescription(speech::ShotState(true));
    if (left == 0) {
        targeting.EndHunt();
        form1.SunkMarker(n - 1).show();
        ++playerSunk;
    }
    if (playerSunk == FleetSize) {
        platform.messages.Show(ShotsMessage("Mi dispiace, hai perso in ", targeting.computerShots),
                               QStringLiteral("Tutta la tua flotta è stata distrutta"));
        ShowEndScreen();
    }
}

void Form2::ShowEndScreen() {
    form1.Splash().show();
    form1.StartButton().show();
    form1.StartButton().setText(QStringLiteral("Fine"));
    hide();
}
