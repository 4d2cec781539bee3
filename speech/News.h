#pragma once

#include "rules/PlayerScreen.h"
#include "rules/TurnNews.h"

#include <string>

// The news a screen reader says as it happens, in UTF-8, worded from what
// the rules publish.
namespace speech {

// What a drop would do, as the preview shows it: "Fregata in orizzontale,
// entra", "..., esce dalla griglia", "..., sopra un'altra nave".
std::string VerdictWords(const DropVerdict& verdict);
// A drop: "Fregata posizionata. Da posizionare Motoscafo e PortaAerei.", with
// the fleet complete "... Flotta completa, premi Ok."; a ship taken off the
// board: "Motoscafo tolto. Da posizionare Motoscafo e PortaAerei.".
std::string FleetChangeWords(const FleetNews& news);
// A turn: the shot ("Mancata.", "Colpita. Fregata affondata, restano 3
// navi."), then the computer's reply ("Il computer spara su Colonna 3, riga
// D e manca.", "... e colpisce il tuo Motoscafo.", "... e affonda la tua
// Fregata."). No reply: the game is won.
std::string TurnWords(const TurnNews& turn);

} // namespace speech
