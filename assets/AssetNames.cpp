#include "AssetNames.h"

namespace assets {

namespace {

bool isShipNumber(int shipNumber) {
    return shipNumber >= firstShipNumber && shipNumber <= lastShipNumber;
}

} // namespace

QString shipPicture(int shipNumber) {
    if (!isShipNumber(shipNumber)) {
        return {};
    }
    return QStringLiteral(":/assets/ship%1.bmp").arg(shipNumber);
}

QString shipPicture2x(int shipNumber) {
    if (!isShipNumber(shipNumber)) {
        return {};
    }
    return QStringLiteral(":/assets/ship%1@2x.png").arg(shipNumber);
}

} // namespace assets
