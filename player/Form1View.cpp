// Shows what the placement rules changed. Each control is set from the rules'
// screen; setting what a control already shows changes nothing on screen.
#include "player/Form1.h"
#include "speech/Names.h"
#include "speech/News.h"
#include "toolkit/ColourBox.h"
#include "toolkit/Cover.h"
#include "toolkit/ScreenReaderBus.h"
#include "toolkit/Text.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

namespace {

// Compares first, because FleetStatusChanged runs through every square and picture on each call
// and should touch only the names that differ.
void Name(QWidget& widget, const QString& name) {
    if (widget.accessibleName() != name) {
        widget.setAccessibleName(name);
    }
}

// The rules decided the option's value: showing it raises no Click.
void ShowOption(OptionButton& button, const OptionState& option) {
    // The blocker lasts until the function returns, so it covers both setters, and then puts back
    // whatever blocking state the button had before.
    const QSignalBlocker quiet(button);
    button.SetValue(option.value);
    button.setEnabled(option.enabled);
}

} // namespace

// Replays the view's notices by hand, so that the controls match the whole screen and not just the
// latest change. The headers are left out: they are drawn only by HeadersChanged.
void Form1::ShowEverything() {
    for (int cell = FirstCell; cell <= LastCell; ++cell) {
        CellChanged(static_cast<CellIndex>(cell));
    }
    // These two kinds of control exist once per ship, so each needs its ship index from 0 to
    // FleetSize - 1.
    for (int i = 0; i < FleetSize; ++i) {
        ControlChanged(Control::ShipOption, i);
        ControlChanged(Control::MoveShipItem, i);
    }
    // These controls exist once, and ControlChanged ignores the ship argument for them; the 0 is
    // only a filler.
    for (const Control control : {Control::Orientation, Control::Cancel, Control::Ok, Control::MoveMenu,
                                  Control::NewGameItem, Control::Splash}) {
        ControlChanged(control, 0);
    }
    FleetStatusChanged();
}

void Form1::CellChanged(CellIndex cell) {
    const PlayerScreen& screen = placement_.Screen();
    ColourBox& label = PlayerCell(cell);
    label.SetBackColour(screen.cellColour.at(Slot(cell)));
    // Caption 0 means an unnumbered cell and is shown as empty text, not as the digit 0.
    const int caption = screen.cellCaption.at(Slot(cell));
    label.SetCaption(caption != 0 ? QString::number(caption) : QString());
    // Comes last, once colour and caption have both been brought up to date.
    label.SpeechChanged();
}

void Form1::HeadersChanged() {
    board_.ShowHeaders(placement_.Screen().columnHeader, placement_.Screen().rowHeader);
}

void Form1::ControlChanged(Control control, int ship) {
    const PlayerScreen& screen = placement_.Screen();
    switch (control) {
    case Control::ShipOption:
        ShowOption(*OPTNave.at(Slot(ship)), screen.shipOption.at(Slot(ship)));
        break;
    case Control::MoveShipItem: {
        EDTNave.at(Slot(ship))->setEnabled(screen.moveItemEnabled.at(Slot(ship)));
        // Opened with nothing to pick, the menu says why.
        const bool none =
            std::none_of(screen.moveItemEnabled.begin(), screen.moveItemEnabled.end(), [](bool enabled) {
                return enabled;
            });
        const QString why = none ? Text(speech::NoShipToMove()) : QString();
        if (EDTModifica->accessibleDescription() != why) {
            EDTModifica->setAccessibleDescription(why);
        }
        break;
    }
    case Control::Orientation: {
        ShowOption(*OPTOrizzontale, screen.horizontalOption);
        ShowOption(*OPTVerticale, screen.verticalOption);
        // Once the battle has begun the orientation decides nothing: the
        // options show as they are, but Tab passes them by.
        const Qt::FocusPolicy focus = placement_.BattleStarted() ? Qt::NoFocus : Qt::StrongFocus;
        for (OptionButton* option : {OPTOrizzontale, OPTVerticale}) {
            Cover::SetFocusPolicy(*option, focus);
        }
        break;
    }
    case Control::Cancel:
        CMDannulla->setEnabled(screen.cancelEnabled);
        break;
    case Control::Ok:
        CMDOk->setEnabled(screen.okEnabled);
        break;
    case Control::MoveMenu:
        EDTModifica->menuAction()->setEnabled(screen.moveMenuEnabled);
        break;
    case Control::NewGameItem:
        MNTNuova->setEnabled(screen.newGameItemEnabled);
        break;
    case Control::Splash:
        ShowSplash();
        break;
    }
}

void Form1::ShowSplash() {
    const PlayerScreen& screen = placement_.Screen();
    // Must be read before setVisible below changes the answer. It is true only when the end screen
    // replaces a hidden splash, so a later refresh does not pull the focus to the button again.
    // isHidden asks about the splash itself, whereas isVisible would also be false while the
    // window is not shown.
    const bool endComes = screen.EndScreen() && PTCSfondo->isHidden();
    PTCSfondo->setVisible(screen.splashVisible);
    CMDIncomincia->setVisible(screen.startButtonVisible);
    const QString caption = QString::fromStdString(screen.startCaption);
    if (CMDIncomincia->text() != caption) {
        CMDIncomincia->setText(caption);
    }
    if (endComes) {
        // The computer window goes: the player is back here, on "Fine".
        activateWindow();
        CMDIncomincia->setFocus(Qt::OtherFocusReason);
    }
}

void Form1::FleetStatusChanged() {
    const PlayerScreen& screen = placement_.Screen();
    for (int n = 1; n <= FleetSize; ++n) {
        for (int k = 1; k <= ShipLengthOf(n); ++k) {
            ColourBox& square = StatusSquare(n, k);
            square.SetBackColour(screen.statusSquare.at(Slot(n)).at(Slot(k)));
            // The state is in the name: a screen reader reviewing the panel reads names.
            Name(square,
                 Text(speech::StatusSquareName(n, k, screen.statusSquareState.at(Slot(n)).at(Slot(k)))));
        }
        const bool sunk = screen.sunkMarker.at(Slot(n));
        PTCBomba.at(Slot(n - 1))->setVisible(sunk);
        Name(ShipPicture(n), Text(sunk ? speech::SunkMarkerName(n) : speech::ShipPictureName(n)));
    }
}

void Form1::FleetNewsChanged() {
    // Said where the screen reader is: on the control with the focus (the
    // cell dropped on, or the cell, option or button a menu gives the focus
    // back to).
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || focus->window() != this) {
        return;
    }
    const QString news = Text(speech::FleetChangeWords(placement_.Screen().fleetNews));
    if (auto* box = qobject_cast<ColourBox*>(focus)) {
        box->Tell(news);
    } else {
        screenreader::TellFocus(*focus, news);
    }
}
