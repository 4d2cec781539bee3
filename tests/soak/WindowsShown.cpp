/*
 * Answers each question by reading the session's windows and its record of messages at the moment
 * of the call, so nothing here has to be refreshed after an event. The queries about the
 * computer's cells, markers and window go straight through its form, so they may be made only
 * while Computer() is not null.
 */
#include "WindowsShown.h"

#include "computer/Form2.h"
#include "toolkit/ColourBox.h"

#include <QPushButton>

// Hidden means hidden by the game: what a window shows while it is itself
// hidden, at the end, still counts as shown.

const Battle* WindowsShown::Computer() const {
    const Form2* computer = session_.Computer();
    return computer != nullptr ? &computer->Rules() : nullptr;
}

ShownGame::Message WindowsShown::MessageAt(std::size_t k) const {
    return session_.host.shown.at(k);
}

Colour WindowsShown::PlayerCellColour(CellIndex cell) const {
    return session_.form1->PlayerCell(cell).BackColour();
}

std::string WindowsShown::PlayerCellCaption(CellIndex cell) const {
    return session_.form1->PlayerCell(cell).Caption().toStdString();
}

Colour WindowsShown::StatusSquareColour(int shipNumber, int k) const {
    return session_.form1->StatusSquare(shipNumber, k).BackColour();
}

bool WindowsShown::PlayerMarkerShown(int shipNumber) const {
    // Ships are numbered from 1 and the markers from 0, so ship 1 has marker 0.
    return !session_.form1->SunkMarker(shipNumber - 1).isHidden();
}

bool WindowsShown::SplashShown() const {
    return !session_.form1->Splash().isHidden();
}

bool WindowsShown::StartButtonShown() const {
    return !session_.form1->StartButton().isHidden();
}

std::string WindowsShown::StartCaption() const {
    return session_.form1->StartButton().text().toStdString();
}

Colour WindowsShown::ComputerCellColour(CellIndex cell) const {
    return session_.Computer()->Board().LBLCella.at(static_cast<std::size_t>(cell))->BackColour();
}

bool WindowsShown::ComputerMarkerShown(int shipNumber) const {
    return !session_.Computer()->SunkMarker(shipNumber - 1).isHidden();
}

bool WindowsShown::ComputerWindowShown() const {
    return !session_.Computer()->isHidden();
}

// The computer's cells come into being only with its window, so watching them is asked for again
// on every round, after the old clicks are dropped.
void WindowsShown::ForgetClicks() {
    clicks_.Forget();
    clicks_.WatchComputerCells();
}
