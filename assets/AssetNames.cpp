#include "AssetNames.h"

#include <cstdint>

// SplashPixels.S
extern "C" const unsigned char evoduru_splash_ppm[];
extern "C" const std::uint64_t evoduru_splash_ppm_size;

namespace assets {

namespace {

bool isShipNumber(int shipNumber) {
    return shipNumber >= firstShipNumber && shipNumber <= lastShipNumber;
}

} // namespace

std::span<const unsigned char> splashPpm() {
    return {evoduru_splash_ppm, static_cast<std::size_t>(evoduru_splash_ppm_size)};
}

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
