// What a screen reader is told of the game, worded from what the rules
// publish: the verdict of a drop, the news of a drop, a removal and a turn,
// and the states of the cells and squares.
#include "speech/Names.h"
#include "speech/News.h"

#include <gtest/gtest.h>

namespace {

// Ships are numbered from 1 here, with 0 for none, unlike the zero-based ship indexes of the
// placement tests: 4 is the Fregata, which is index 3 there. A verdict that fits still carries a
// Refusal value, and the first case shows that it goes unspoken. The cell, 34 throughout, is not
// spoken either.
TEST(Speech, TheVerdictSaysTheShipTheWayAndWhatADropWouldDo) {
    struct Case {
        DropVerdict verdict;
        const char* said;
    };
    const Case cases[] = {
        {{34, 4, true, {true, Refusal::NoShipSelected}}, "Fregata in orizzontale, entra"},
        {{34, 5, false, {false, Refusal::OffTheBoard}}, "PortaAerei in verticale, esce dalla griglia"},
        {{34, 1, true, {false, Refusal::OnAnotherShip}}, "Sottomarino in orizzontale, sopra un'altra nave"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(speech::VerdictWords(c.verdict), c.said);
    }
}

// The participle agrees with the ship's gender, so Fregata takes "posizionata" and Motoscafo
// "tolto". The last ship still to place is joined with "e" and earlier ones with commas: {2, 3, 5}
// gives "Motoscafo, CacciaTorpediniere e PortaAerei". An empty list turns the sentence into the
// prompt to press Ok. A removed ship is itself in the list again.
TEST(Speech, ADropOrARemovalSaysTheShipAndWhatIsStillToPlace) {
    using Change = FleetNews::Change;
    struct Case {
        FleetNews news;
        const char* said;
    };
    const Case cases[] = {
        {{1, Change::Placed, 4, {2, 5}}, "Fregata posizionata. Da posizionare Motoscafo e PortaAerei."},
        {{2, Change::Placed, 1, {2, 3, 5}},
         "Sottomarino posizionato. Da posizionare Motoscafo, CacciaTorpediniere e PortaAerei."},
        {{5, Change::Placed, 5, {}}, "PortaAerei posizionata. Flotta completa, premi Ok."},
        {{6, Change::Removed, 2, {2}}, "Motoscafo tolto. Da posizionare Motoscafo."},
        {{7, Change::Removed, 4, {2, 4}}, "Fregata tolta. Da posizionare Motoscafo e Fregata."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(speech::FleetChangeWords(c.news), c.said);
    }
}

// The sentences keep a fixed order: the player's result, a sinking with the ships left, then the
// reply. Cells run down the columns, ten to each, so reply 40 is column 4, row 10, which is L
// because the row letters skip J and K. A sinking reply says "affonda" instead of "colpisce", and
// NoCell leaves the reply out.
TEST(Speech, ATurnSaysTheShotASinkingAndTheReply) {
    struct Case {
        TurnNews turn;
        const char* said;
    };
    // number, shot, hit, sunk, ships left, reply, reply's ship, reply's sinking
    const Case cases[] = {
        {{1, 5, false, 0, 5, 40, 0, 0}, "Mancata. Il computer spara su Colonna 4, riga L e manca."},
        {{2, 5, true, 0, 5, 2, 2, 0},
         "Colpita. Il computer spara su Colonna 1, riga B e colpisce il tuo Motoscafo."},
        {{3, 5, true, 1, 4, 11, 4, 4},
         "Colpita. Sottomarino affondato, restano 4 navi. Il computer spara su Colonna 2, riga A e affonda "
         "la "
         "tua Fregata."},
        {{4, 5, true, 5, 1, 100, 0, 0},
         "Colpita. PortaAerei affondata, resta 1 nave. Il computer spara su Colonna 10, riga L e manca."},
        {{5, 5, true, 3, 0, NoCell, 0, 0}, "Colpita. CacciaTorpediniere affondato, non resta nessuna nave."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(speech::TurnWords(c.turn), c.said);
    }
}

TEST(Speech, AnOwnCellSaysItsShipItsShotAndTheVerdictLyingOnIt) {
    const DropVerdict none;
    // Lies on cell 34 only, so the last case, at cell 35, must not mention it.
    const DropVerdict on34{34, 2, false, {true, Refusal::NoShipSelected}};
    struct Case {
        CellIndex cell;
        int ship;
        bool shot;
        const DropVerdict& verdict;
        const char* said;
    };
    // Ship 0 means an empty cell, silent until it is shot. Where a ship and a verdict share a
    // cell, the ship comes first.
    const Case cases[] = {
        {34, 0, false, none, ""},
        {34, 0, true, none, "mancata"},
        {34, 4, false, none, "Fregata"},
        {34, 4, true, none, "Fregata colpita"},
        {34, 1, true, none, "Sottomarino colpito"},
        {34, 0, false, on34, "Motoscafo in verticale, entra"},
        {34, 1, false, on34, "Sottomarino, Motoscafo in verticale, entra"},
        {35, 1, false, on34, "Sottomarino"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(speech::OwnCellState(c.cell, c.ship, c.shot, c.verdict), c.said);
    }
}

TEST(Speech, NamesOfTheBoardAndTheFleetStatus) {
    EXPECT_EQ(speech::CellName(1), "Colonna 1, riga A");
    EXPECT_EQ(speech::CellName(100), "Colonna 10, riga L");
    // Headers count from 0, while cells count from 1.
    EXPECT_EQ(speech::ColumnHeaderName(9), "Colonna 10");
    EXPECT_EQ(speech::RowHeaderName(9), "Riga L");
    EXPECT_EQ(speech::TargetState(false, false), "non colpita");
    EXPECT_EQ(speech::TargetState(true, true), "colpita");
    EXPECT_EQ(speech::ShipLength(5), "5 caselle");
    // Square 1 lies rightmost: the fourth from the left of four.
    EXPECT_EQ(speech::StatusSquareName(4, 1, PlayerScreen::Square::Hit), "Fregata, casella 4 di 4, colpita");
    // The position from the left is length - square + 1, here 4 - 4 + 1 = 1.
    EXPECT_EQ(speech::StatusSquareName(4, 4, PlayerScreen::Square::Intact),
              "Fregata, casella 1 di 4, intatta");
    // An unmarked square gets its position but no state.
    EXPECT_EQ(speech::StatusSquareName(1, 2, PlayerScreen::Square::Unmarked), "Sottomarino, casella 1 di 2");
    EXPECT_EQ(speech::SunkMarkerName(5), "PortaAerei affondata");
}

} // namespace
