/*
 * Shows the computer's side of the battle and passes the player's input on to it. Clicks, pointer
 * moves and focus on a cell go to the battle, which answers through the ComputerView overrides;
 * these read the new state back from the battle and update the controls. The window keeps no game
 * state of its own, so what it shows is only as fresh as the last such call.
 */
#include "computer/Form2.h"

#include "speech/Names.h"
#include "speech/News.h"
#include "toolkit/ColourBox.h"
#include "toolkit/FrameBox.h"
#include "toolkit/GameLook.h"
#include "toolkit/Pictures.h"
#include "toolkit/ScreenPlace.h"
#include "toolkit/Text.h"
#include "toolkit/Twips.h"
#include "toolkit/WindowKeys.h"

#include <QCloseEvent>
#include <QPushButton>
#include <utility>

namespace {

// In twips, 15 to the pixel at 96 dpi: the window lies at 387, 91 and measures 351 by 408 pixels.
constexpr TwipsRect WindowPlace = {5805, 1365, 5265, 6120};
constexpr TwipsRect StatusFrame = {120, 4920, 5055, 1095};
constexpr std::array<int, FleetSize> ShipPictureLefts = {240, 1230, 2220, 3210, 4200};
// Relative to the window, while ShipPictureLefts is relative to the frame. The first picture runs
// from 120 + 240 = 360 to 1130 in window terms, so the first marker, 600 to 975, falls within its
// width.
constexpr std::array<TwipsRect, FleetSize> MarkerPlaces = {{
    {600, 5400, 375, 345},
    {1560, 5400, 375, 315},
    {2520, 5400, 375, 315},
    {3480, 5400, 375, 315},
    {4440, 5400, 375, 315},
}};

} // namespace

Form2::Form2(Battle& battle)
    : battle_(battle) {
    setWindowTitle(QStringLiteral("Navi Computer"));
    setWindowIcon(pictures::ComputerIcon());
    look::Hold(*this);
    const QRect place = twips::ToPixels(WindowPlace);
    move(place.topLeft());
    resize(place.size());
    screens::KeepOnScreen(*this);
    BuildControls();
    look::FitCaptions(*this);
    // Attached last, so that a call from the battle finds every control built.
    battle_.Attach(*this);
}

void Form2::BuildControls() {
    board_.Build(this, [this](CellIndex cell) {
        return CellDescription(cell);
    });
    // Cells count from 1, so slot 0 of LBLCella is left alone.
    for (int cell = FirstCell; cell <= LastCell; ++cell) {
        IndexedLabel* label = board_.LBLCella.at(static_cast<std::size_t>(cell));
        connect(label, &IndexedLabel::Click, this, [this](int index) {
            battle_.FireAt(static_cast<CellIndex>(index));
        });
        // Pointer and keyboard focus point at a cell in the same way.
        for (const auto signal : {&IndexedLabel::MouseMove, &IndexedLabel::FocusArrived}) {
            connect(label, signal, this, [this](int index) {
                battle_.PointAt(static_cast<CellIndex>(index));
            });
        }
    }

    FRMSituazione = new FrameBox(QStringLiteral("Flotta COM"), this);
    FRMSituazione->setGeometry(twips::ToPixels(StatusFrame));
    for (int k = 0; k < FleetSize; ++k) {
        auto* picture = new ColourBox(FRMSituazione);
        picture->setGeometry(
            twips::ToPixels(ShipPictureLefts.at(static_cast<std::size_t>(k)), 360, 770, 380));
        picture->SetBackColour(WindowBackgroundColour);
        // The functions capture k by value, since they may run after the loop has ended.
        picture->SetPicture(
            [k] {
                return pictures::Ship(ShipNumberOf(k));
            },
            [k] {
                return pictures::Ship2x(ShipNumberOf(k));
            });
        picture->SetSpeech(ColourBox::NameOnly([k] {
            return Text(speech::ShipPictureName(ShipNumberOf(k)));
        }));
        PTC.at(static_cast<std::size_t>(k)) = picture;
    }
    // The markers are children of the window, in front of the frame and of
    // the ship pictures they cover.
    for (int k = 0; k < FleetSize; ++k) {
        auto* marker = new ColourBox(this);
        marker->setGeometry(twips::ToPixels(MarkerPlaces.at(static_cast<std::size_t>(k))));
        marker->SetPicture(pictures::SunkMarker, pictures::SunkMarker2x);
        marker->SetSpeech(ColourBox::NameOnly([k] {
            return Text(speech::SunkMarkerName(ShipNumberOf(k)));
        }));
        // A child hidden explicitly stays hidden when its window is shown, so a marker appears
        // only through MarkersChanged.
        marker->hide();
        marker->raise();
        PTCBomba.at(static_cast<std::size_t>(k)) = marker;
    }
    keys::PrepareWindow(*this);
}

// Ignoring the event refuses any close request, but hide() still works, as it sends no close
// event.
void Form2::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void Form2::CellChanged(CellIndex cell) {
    IndexedLabel& label = *board_.LBLCella.at(Slot(cell));
    label.SetBackColour(battle_.Screen().cellColour.at(Slot(cell)));
    label.SpeechChanged();
}

QString Form2::CellDescription(CellIndex cell) const {
    // Only what the player has fired at is told: a ship never shows before it is hit.
    const ComputerScreen::Mark mark = battle_.MarkOf(cell);
    // The two flags are "fired at" and "hit": an untouched cell gives false and false, a hit true
    // and true, any other mark true and false.
    return Text(
        speech::TargetState(mark != ComputerScreen::Mark::NotFiredAt, mark == ComputerScreen::Mark::Hit));
}

void Form2::TurnPlayed() {
    // Told on the cell fired at, if the screen reader follows it there; a
    // click needs nothing more than the cell's new state.
    const TurnNews& turn = battle_.LastTurn();
    board_.LBLCella.at(Slot(turn.shot))->Tell(Text(speech::TurnWords(turn)));
}

void Form2::HeadersChanged() {
    board_.ShowHeaders(battle_.Screen().columnHeader, battle_.Screen().rowHeader);
}

void Form2::MarkersChanged() {
    // n is a ship number, 1 to 5: sunkMarker is indexed by it, the control arrays from 0. Ship 3
    // reads sunkMarker slot 3 and updates slot 2 of PTCBomba and PTC. All five are set each time,
    // so a marker also disappears when its flag is cleared.
    for (int n = 1; n <= FleetSize; ++n) {
        const bool sunk = battle_.Screen().sunkMarker.at(Slot(n));
        PTCBomba.at(Slot(n - 1))->setVisible(sunk);
        // The picture says it too, where the marker lies over it.
        const QString name = Text(sunk ? speech::SunkMarkerName(n) : speech::ShipPictureName(n));
        // Setting only a changed name spares a screen reader needless notices.
        if (PTC.at(Slot(n - 1))->accessibleName() != name) {
            PTC.at(Slot(n - 1))->setAccessibleName(name);
        }
    }
}

void Form2::VisibilityChanged() {
    // The window is shown before it is activated and the board focused, because a hidden window
    // cannot take the keys. Hiding keeps the controls and the link to the battle, so the window
    // can be shown again.
    if (battle_.Screen().windowVisible) {
        show();
        raise();
        // The battle begins here: the keys go to the board.
        activateWindow();
        board_.FocusBoard();
    } else {
        hide();
    }
}
