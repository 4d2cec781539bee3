/*
 * Hands out the game's pictures in two forms: the splash and icons as views of bytes linked into
 * the program, the ships as resource paths built from a name. The views own nothing and stay valid
 * for the whole run. The paths are only put together, not checked against the resources.
 */
#include "AssetNames.h"

#include <cstdint>

// RawPictures.S: each picture's bytes and their count.
extern "C" {
// C linkage keeps these names as the assembler's labels spell them. The counts are read as 64-bit
// values and must be stored that wide.
extern const unsigned char evoduru_splash[];
extern const std::uint64_t evoduru_splash_size;
extern const unsigned char evoduru_player_icon_16[];
extern const std::uint64_t evoduru_player_icon_16_size;
extern const unsigned char evoduru_player_icon_32[];
extern const std::uint64_t evoduru_player_icon_32_size;
extern const unsigned char evoduru_computer_icon_16[];
extern const std::uint64_t evoduru_computer_icon_16_size;
extern const unsigned char evoduru_computer_icon_32[];
extern const std::uint64_t evoduru_computer_icon_32_size;
}

namespace assets {

std::span<const unsigned char> SplashBmp() {
    return {evoduru_splash, static_cast<std::size_t>(evoduru_splash_size)};
}

// No nearest size is sought: 24 gives an empty span.
std::span<const unsigned char> PlayerIconPam(int size) {
    if (size == 16) {
        return {evoduru_player_icon_16, static_cast<std::size_t>(evoduru_player_icon_16_size)};
    }
    if (size == 32) {
        return {evoduru_player_icon_32, static_cast<std::size_t>(evoduru_player_icon_32_size)};
    }
    return {};
}

std::span<const unsigned char> ComputerIconPam(int size) {
    if (size == 16) {
        return {evoduru_computer_icon_16, static_cast<std::size_t>(evoduru_computer_icon_16_size)};
    }
    if (size == 32) {
        return {evoduru_computer_icon_32, static_cast<std::size_t>(evoduru_computer_icon_32_size)};
    }
    return {};
}

QString ShipPicture(std::string_view name) {
    // The view need not end in a zero, so its length is passed along.
    return QStringLiteral(":/assets/%1.bmp")
        .arg(QLatin1String(name.data(), static_cast<qsizetype>(name.size())));
}

QString ShipPicture2x(std::string_view name) {
    return QStringLiteral(":/assets/%1@2x.png")
        .arg(QLatin1String(name.data(), static_cast<qsizetype>(name.size())));
}

} // namespace assets
