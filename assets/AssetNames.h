#pragma once

#include <QString>
#include <span>
#include <string_view>

// Resource paths of the game's pictures, so the windows never spell them out.
namespace assets {

inline constexpr const char* Marker = ":/assets/marker.bmp";
inline constexpr const char* Marker2x = ":/assets/marker@2x.png";

// Raw pictures in the program's read-only data (RawPictures.S). The splash
// as the player sees it, 521 x 409: a BMP of 32-bit pixels stored top-down,
// starting on a page boundary.
std::span<const unsigned char> SplashBmp();
// The window icons of the player and the computer, 16 or 32 px square: PAM
// files of 32-bit pixels with alpha. Empty for any other size.
std::span<const unsigned char> PlayerIconPam(int size);
std::span<const unsigned char> ComputerIconPam(int size);

// A ship's side view by the name the fleet's catalogue gives it ("ship3"),
// 51 x 25 px, and the same ship drawn at twice the size (102 x 50 px) for
// high-DPI screens.
QString ShipPicture(std::string_view name);
QString ShipPicture2x(std::string_view name);

} // namespace assets
