// Shows what the placement rules changed. Each control is set from the rules'
// screen; setting what a control already shows changes nothing on screen.
#include "player/Form1.h"
#include "toolkit/Accessibility.h"
#include "toolkit/ColourBox.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

void Describe(QWidget& widget, const QString& description) {
    if (widget.accessibleDescription() != description) {
        widget.setAccessibleDescription(description);
    }
}

// The rules decided the option's value: showing it raises no Click.
void ShowOption(OptionButton& button, const OptionState& option) {
    const QSignalBlocker quiet(button);
    button.SetValue(option.value);
    button.setEnabled(option.enabled);
}

} // namespace

void Form1::ShowEverything() {
    for (int cell = FirstCell; cell <= LastCell; ++cell) {
        CellChanged(static_cast<CellIndex>(cell));
    }
    ControlsChanged();
    FleetStatusChanged();
}

void Form1::CellChanged(CellIndex cell) {
    const PlayerScreen& screen = placement.Screen();
    ColourBox& label = PlayerCell(cell);
    label.SetBackColour(screen.cellColour.at(Slot(cell)));
    const int caption = screen.cellCaption.at(Slot(cell));
    label.SetCaption(caption != 0 ? QString::number(caption) : QString());
    label.SpeechChanged();
}

void Form1::HeadersChanged() {
    board.ShowHeaders(placement.Screen().columnHeader, placement.Screen().rowHeader);
}

void Form1::ControlsChanged() {
    const PlayerScreen& screen = placement.Screen();
    for (int i = 0; i < FleetSize; ++i) {
        ShowOption(*OPTNave.at(Slot(i)), screen.shipOption.at(Slot(i)));
        EDTNave.at(Slot(i))->setEnabled(screen.moveItemEnabled.at(Slot(i)));
    }
    ShowOption(*OPTOrizzontale, screen.horizontalOption);
    ShowOption(*OPTVerticale, screen.verticalOption);
    CMDannulla->setEnabled(screen.cancelEnabled);
    CMDOk->setEnabled(screen.okEnabled);
    EDTModifica->menuAction()->setEnabled(screen.moveMenuEnabled);
    MNTNuova->setEnabled(screen.newGameItemEnabled);
    const bool endComes = screen.endScreen && PTCSfondo->isHidden();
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
    const PlayerScreen& screen = placement.Screen();
    for (int n = 1; n <= FleetSize; ++n) {
        for (int k = 1; k <= ShipLengthOf(n); ++k) {
            ColourBox& square = StatusSquare(n, k);
            square.SetBackColour(screen.statusSquare.at(Slot(n)).at(Slot(k)));
            const PlayerScreen::Square state = screen.statusSquareState.at(Slot(n)).at(Slot(k));
            if (state != PlayerScreen::Square::Unmarked) {
                Describe(square, state == PlayerScreen::Square::Hit ? speech::ShotState(true)
                                                                    : QStringLiteral("intatta"));
            }
        }
        PTCBomba.at(Slot(n - 1))->setVisible(screen.sunkMarker.at(Slot(n)));
    }
}
