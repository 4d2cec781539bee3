/*
 * Feeds the player's clicks and picks to the rules and reads the results back from the rules' own
 * screens. Each action is recorded before it is fed, and the recordings pile up until ForgetClicks
 * empties all three.
 */
#include "RulesSession.h"

// random is declared ahead of game_, so it is already seeded when game_ is built on it.
RulesSession::RulesSession(std::uint32_t gameSeed)
    : random(gameSeed) {}

// A click, by pointer or key, always lands where the pointer or the focus
// has just arrived: the windows' cells report the arrival first.
void RulesSession::ClickPlayerCell(CellIndex cell) {
    playerClicks_.push_back(cell);
    game_.Player().PointAt(cell);
    game_.Player().Activate(cell);
}

// The battle must exist: Computer() is dereferenced without a test, here and in the two computer
// readers below.
void RulesSession::ClickComputerCell(CellIndex cell) {
    computerClicks_.push_back(cell);
    game_.Computer()->PointAt(cell);
    game_.Computer()->FireAt(cell);
}

void RulesSession::PickShipToMove(int ship) {
    picks_.push_back(ship);
    game_.Player().PickShipToMove(ship);
}

Colour RulesSession::PlayerCellColour(CellIndex cell) const {
    return Screen().cellColour.at(static_cast<std::size_t>(cell));
}

// A caption of 0 means a blank cell and gives an empty string; 7 gives "7".
std::string RulesSession::PlayerCellCaption(CellIndex cell) const {
    const int caption = Screen().cellCaption.at(static_cast<std::size_t>(cell));
    return caption != 0 ? std::to_string(caption) : std::string();
}

Colour RulesSession::StatusSquareColour(int shipNumber, int k) const {
    return Screen().statusSquare.at(static_cast<std::size_t>(shipNumber)).at(static_cast<std::size_t>(k));
}

bool RulesSession::PlayerMarkerShown(int shipNumber) const {
    return Screen().sunkMarker.at(static_cast<std::size_t>(shipNumber));
}

Colour RulesSession::ComputerCellColour(CellIndex cell) const {
    return game_.Computer()->Screen().cellColour.at(static_cast<std::size_t>(cell));
}

bool RulesSession::ComputerMarkerShown(int shipNumber) const {
    return game_.Computer()->Screen().sunkMarker.at(static_cast<std::size_t>(shipNumber));
}

void RulesSession::ForgetClicks() {
    playerClicks_.clear();
    computerClicks_.clear();
    picks_.clear();
}
