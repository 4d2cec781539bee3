#include "AssetNames.h"

#include <cstdint>

// RawPictures.S
#define EVODURU_RAW_PICTURE(name)                                                                            \
    extern "C" const unsigned char name[];                                                                   \
    extern "C" const std::uint64_t name##_size
EVODURU_RAW_PICTURE(evoduru_splash);
EVODURU_RAW_PICTURE(evoduru_player_icon_16);
EVODURU_RAW_PICTURE(evoduru_player_icon_32);
EVODURU_RAW_PICTURE(evoduru_computer_icon_16);
EVODURU_RAW_PICTURE(evoduru_computer_icon_32);
#undef EVODURU_RAW_PICTURE

namespace assets {

namespace {} // namespace

std::span<const unsigned char> splashBmp() {
    return {evoduru_splash, static_cast<std::size_t>(evoduru_splash_size)};
}

std::span<const unsigned char> playerIconPam(int size) {
    if (size == 16) {
        return {evoduru_player_icon_16, static_cast<std::size_t>(evoduru_player_icon_16_size)};
    }
    if (size == 32) {
        return {evoduru_player_icon_32, static_cast<std::size_t>(evoduru_player_icon_32_size)};
    }
    return {};
}

std::span<const unsigned char> computerIconPam(int size) {
    if (size == 16) {
        return {evoduru_computer_icon_16, static_cast<std::size_t>(evoduru_computer_icon_16_size)};
    }
    if (size == 32) {
        return {evoduru_computer_icon_32, static_cast<std::size_t>(evoduru_computer_icon_32_size)};
    }
    return {};
}

QString shipPicture(std::string_view name) {
    return QStringLiteral(":/assets/%1.bmp")
        .arg(QLatin1String(name.data(), static_cast<qsizetype>(name.size())));
}

QString shipPicture2x(std::string_view name) {
    return QStringLiteral(":/assets/%1@2x.png")
        .arg(QLatin1String(name.data(), static_cast<qsizetype>(name.size())));
}

} // namespace assets
