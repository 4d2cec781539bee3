#include "toolkit/Accessibility.h"

#include "model/Ships.h"
#include "toolkit/Text.h"

namespace speech {
namespace {

QString ShipName(int shipNumber) {
    return Text(Ships.at(static_cast<std::size_t>(shipNumber - 1)).optionCaption);
}

// The frigate and the carrier are feminine: "Fregata affondata".
bool Feminine(int shipNumber) {
    return shipNumber == 4 || shipNumber == 5;
}

} // namespace

QString CellName(CellIndex cell) {
    const CellSplit at = SplitCellIndex(cell);
    return QStringLiteral("Colonna %1, riga %2")
        .arg(at.column)
        .arg(Text(RowLetters.at(static_cast<std::size_t>(at.row - 1))));
}

QString ShotState(bool hit) {
    return hit ? QStringLiteral("colpita") : QStringLiteral("mancata");
}

QString CellState(int shipNumber, bool shot) {
    const QString state = shot ? ShotState(shipNumber != 0) : QStringLiteral("non colpita");
    return shipNumber != 0 ? QStringLiteral("nave %1, %2").arg(shipNumber).arg(state) : state;
}

QString ColumnHeaderName(int k) {
    return QStringLiteral("Colonna %1").arg(k + 1);
}

QString RowHeaderName(int k) {
    return QStringLiteral("Riga %1").arg(Text(RowLetters.at(static_cast<std::size_t>(k))));
}

QString StatusSquareName(int shipNumber, int k) {
    return QStringLiteral("%1, casella %2").arg(ShipName(shipNumber)).arg(k);
}

QString SunkMarkerName(int shipNumber) {
    return QStringLiteral("%1 %2").arg(ShipName(shipNumber), Feminine(shipNumber)
                                                                 ? QStringLiteral("affondata")
                                                                 : QStringLiteral("affondato"));
}

QString YourShipSunk(int shipNumber) {
    return (Feminine(shipNumber) ? QStringLiteral("tua ") : QStringLiteral("tuo ")) +
           SunkMarkerName(shipNumber);
}

QString ShipPictureName(int shipNumber) {
    return ShipName(shipNumber);
}

} // namespace speech
