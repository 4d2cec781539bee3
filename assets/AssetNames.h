#pragma once

#include <QString>
#include <span>

// Resource paths of the game's pictures, so the windows never spell them out.
namespace assets {

inline constexpr const char* marker = ":/assets/marker.bmp";
inline constexpr const char* marker2x = ":/assets/marker@2x.png";
inline constexpr const char* playerIcon16 = ":/assets/icon-player-16.png";
inline constexpr const char* playerIcon32 = ":/assets/icon-player-32.png";
inline constexpr const char* computerIcon16 = ":/assets/icon-computer-16.png";
inline constexpr const char* computerIcon32 = ":/assets/icon-computer-32.png";

// The splash as the player sees it, 521 x 409: a binary PPM (P6) of raw
// 24-bit pixels in the program's read-only data, starting on a page boundary.
std::span<const unsigned char> splashPpm();

inline constexpr int firstShipNumber = 1;
inline constexpr int lastShipNumber = 5;

// Side view of ship 1 (submarine) to 5 (aircraft carrier), 51 x 25 px; empty for any other number.
QString shipPicture(int shipNumber);
// The same ship drawn at twice the size (102 x 50 px) for high-DPI screens; empty for any other number.
QString shipPicture2x(int shipNumber);

} // namespace assets
