#pragma once

// What a screen reader is told of the game's own controls, through Qt's
// accessibility: the cells are buttons with their state as description and a
// press action that is the pointer's click; the ship and orientation options
// are radio buttons; boxes that are hidden, or lie under a shown cover, are
// not showing and offer no action. Installed once, before any of these
// controls is asked about.
namespace accessible {

void Install();

} // namespace accessible
