/*
 * Words drop previews, fleet changes and battle turns as Italian sentences, taking ship and cell
 * names from Names.cpp. Each phrase is put together from left to right, so the fragments carry
 * their own spaces and punctuation. Gender agreement follows the ship's entry, through Agreed or
 * the article in YourShip.
 */
#include "speech/News.h"

#include "speech/Names.h"
#include "speech/Wording.h"

namespace speech {
namespace {

// "il tuo Motoscafo", "la tua Fregata".
std::string YourShip(int shipNumber) {
    return (ShipOf(shipNumber).feminine ? "la tua " : "il tuo ") + ShipName(shipNumber);
}

// "A, B e C", by ship number.
std::string ShipList(const std::vector<int>& ships) {
    std::string list;
    for (std::size_t k = 0; k < ships.size(); ++k) {
        if (k > 0) {
            // Only the last ship gets " e ": of three, k 1 adds ", " and k 2 adds " e "; a single
            // ship gets neither.
            list += k + 1 == ships.size() ? " e " : ", ";
        }
        list += ShipName(ships.at(k));
    }
    return list;
}

// ", restano 4 navi."; the winning shot leaves none.
std::string ShipsLeftWords(int shipsLeft) {
    if (shipsLeft == 0) {
        return ", non resta nessuna nave.";
    }
    return shipsLeft == 1 ? ", resta 1 nave." : ", restano " + std::to_string(shipsLeft) + " navi.";
}

} // namespace

std::string VerdictWords(const DropVerdict& verdict) {
    const std::string ship =
        ShipName(verdict.shipNumber) + (verdict.across ? " in orizzontale, " : " in verticale, ");
    if (verdict.outcome.placementOk) {
        return ship + "entra";
    }
    // The refusal is read only once the placement has failed; every kind other than OnAnotherShip
    // is worded as leaving the grid.
    return ship + (verdict.outcome.messageKind == Refusal::OnAnotherShip ? "sopra un'altra nave"
                                                                         : "esce dalla griglia");
}

std::string FleetChangeWords(const FleetNews& news) {
    const std::string change =
        ShipName(news.shipNumber) + ' ' +
        Agreed(news.shipNumber, news.change == FleetNews::Change::Placed ? "posizionat" : "tolt");
    if (news.stillToPlace.empty()) {
        return change + ". Flotta completa, premi Ok.";
    }
    return change + ". Da posizionare " + ShipList(news.stillToPlace) + '.';
}

std::string TurnWords(const TurnNews& turn) {
    std::string news = turn.hit ? "Colpita." : "Mancata.";
    if (turn.sunk != 0) {
        news += ' ' + SunkMarkerName(turn.sunk) + ShipsLeftWords(turn.shipsLeft);
    }
    // Must come before CellName, which needs a real cell; the news then ends with the player's
    // shot.
    if (turn.reply == NoCell) {
        return news;
    }
    news += " Il computer spara su " + CellName(turn.reply);
    if (turn.replyShip == 0) {
        return news + " e manca.";
    }
    // replySunk only picks the verb; the ship named is replyShip, which is nonzero here because
    // water has already returned.
    return news + (turn.replySunk != 0 ? " e affonda " : " e colpisce ") + YourShip(turn.replyShip) + '.';
}

} // namespace speech
