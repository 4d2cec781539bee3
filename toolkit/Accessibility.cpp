/*
 * Words the game's state in Italian for a screen reader. The functions keep no state: ship
 * numbers, cells and flags come in, and a finished phrase goes out. Names and genders come from
 * the Ships table, and the small helpers join them into phrases that agree with the ship. The
 * longer news of a drop or a turn is assembled from the same pieces, so a ship or cell is called
 * the same everywhere.
 */
#include "toolkit/Accessibility.h"

#include "model/Ships.h"
#include "toolkit/Text.h"

namespace speech {
namespace {

// Ship numbers start at 1 and table slots at 0, so ship 1 is slot 0. Number 0 means no ship and
// has no entry: callers that can receive it, such as OwnCellState and TurnNews, test for it first.
const ShipInfo& Ship(int shipNumber) {
    return Ships.at(Slot(shipNumber - 1));
}

bool Feminine(int shipNumber) {
    return Ship(shipNumber).feminine;
}

// "affondato" or "affondata" for the ship.
QString Agreed(int shipNumber, const QString& stem) {
    return stem + (Feminine(shipNumber) ? QStringLiteral("a") : QStringLiteral("o"));
}

// "il tuo Motoscafo", "la tua Fregata".
QString YourShip(int shipNumber) {
    return (Feminine(shipNumber) ? QStringLiteral("la tua ") : QStringLiteral("il tuo ")) +
           ShipName(shipNumber);
}

// "A, B e C".
QString List(const std::vector<int>& ships) {
    QString list;
    for (std::size_t k = 0; k < ships.size(); ++k) {
        if (k > 0) {
            // Three ships give a comma before the second and " e " before the third; a single ship
            // gets no separator.
            list += k + 1 == ships.size() ? QStringLiteral(" e ") : QStringLiteral(", ");
        }
        list += ShipName(ships.at(k));
    }
    return list;
}

} // namespace

QString ShipName(int shipNumber) {
    return Text(Ship(shipNumber).menuCaption);
}

QString CellName(CellIndex cell) {
    const CellSplit at = SplitCellIndex(cell);
    // Rows count from 1 and the letters from 0, so row 3 reads letter 2, which is C.
    return QStringLiteral("Colonna %1, riga %2")
        .arg(at.column)
        .arg(Text(RowLetters.at(static_cast<std::size_t>(at.row - 1))));
}

QString ShotState(bool hit) {
    return hit ? QStringLiteral("colpita") : QStringLiteral("mancata");
}

QString TargetState(bool firedAt, bool hit) {
    // The hit flag is ignored until the cell has been fired at.
    return firedAt ? ShotState(hit) : QStringLiteral("non colpita");
}

QString OwnCellState(int shipNumber, bool shot) {
    if (shipNumber == 0) {
        return shot ? ShotState(false) : QString();
    }
    return shot ? ShipName(shipNumber) + QLatin1Char(' ') + Agreed(shipNumber, QStringLiteral("colpit"))
                : ShipName(shipNumber);
}

QString DropVerdict(int shipNumber, bool across, Fit fit) {
    QString verdict = ShipName(shipNumber) +
                      (across ? QStringLiteral(" in orizzontale, ") : QStringLiteral(" in verticale, "));
    switch (fit) {
    case Fit::Fits:
        return verdict + QStringLiteral("entra");
    case Fit::OffTheBoard:
        return verdict + QStringLiteral("esce dalla griglia");
    // Leaves the switch for the final return, which also gives the function a result after the
    // last case.
    case Fit::OnAnotherShip:
        break;
    }
    return verdict + QStringLiteral("sopra un'altra nave");
}

QString ShipLength(int shipNumber) {
    return QStringLiteral("%1 caselle").arg(Ship(shipNumber).length);
}

QString Placed(int shipNumber, const std::vector<int>& stillToPlace) {
    const QString placed =
        ShipName(shipNumber) + QLatin1Char(' ') + Agreed(shipNumber, QStringLiteral("posizionat"));
    if (stillToPlace.empty()) {
        return placed + QStringLiteral(". Flotta completa, premi Ok.");
    }
    return placed + QStringLiteral(". Da posizionare ") + List(stillToPlace) + QLatin1Char('.');
}

QString Edge() {
    return QStringLiteral("Bordo della griglia");
}

QString TurnNews(const Turn& turn) {
    QString news = turn.hit ? QStringLiteral("Colpita.") : QStringLiteral("Mancata.");
    if (turn.sunk != 0) {
        // Only exactly 1 takes the singular; sinking the last ship reads "restano 0 navi."
        news += QLatin1Char(' ') + SunkMarkerName(turn.sunk) +
                (turn.shipsLeft == 1 ? QStringLiteral(", resta 1 nave.")
                                     : QStringLiteral(", restano %1 navi.").arg(turn.shipsLeft));
    }
    // Without a reply the remaining fields aren't read, so they may keep their defaults.
    if (turn.reply == NoCell) {
        return news;
    }
    news += QStringLiteral(" Il computer spara su ") + CellName(turn.reply);
    // Water is settled before YourShip is called, since ship number 0 has no name or gender to
    // look up.
    if (turn.replyShip == 0) {
        return news + QStringLiteral(" e manca.");
    }
    return news + (turn.replySunk ? QStringLiteral(" e affonda ") : QStringLiteral(" e colpisce ")) +
           YourShip(turn.replyShip) + QLatin1Char('.');
}

QString ColumnHeaderName(int k) {
    // Here k counts from 0, unlike the k of StatusSquareName.
    return QStringLiteral("Colonna %1").arg(k + 1);
}

QString RowHeaderName(int k) {
    return QStringLiteral("Riga %1").arg(Text(RowLetters.at(static_cast<std::size_t>(k))));
}

QString StatusSquareName(int shipNumber, int k, const QString& state) {
    const int length = Ship(shipNumber).length;
    // Squares are numbered from the right but spoken from the left: with length 4, k = 4 is
    // "casella 1 di 4" and k = 1 is "casella 4 di 4".
    const QString square =
        QStringLiteral("%1, casella %2 di %3").arg(ShipName(shipNumber)).arg(length + 1 - k).arg(length);
    return state.isEmpty() ? square : square + QStringLiteral(", ") + state;
}

QString SunkMarkerName(int shipNumber) {
    // TurnNews reuses this wording, so a change here alters the spoken news too.
    return ShipName(shipNumber) + QLatin1Char(' ') + Agreed(shipNumber, QStringLiteral("affondat"));
}

QString ShipPictureName(int shipNumber) {
    return ShipName(shipNumber);
}

} // namespace speech
