#pragma once

#include <cmath>
#include <cstdint>

// A colour as the windows store it: 0x00BBGGRR, or, with the high bit set, a
// reference to a system colour that the toolkit resolves (button face, window
// background).
using Colour = std::uint32_t;

inline constexpr Colour SystemColourFlag = 0x80000000U;
inline constexpr Colour ButtonFaceColour = 0x8000000FU;
inline constexpr Colour WindowBackgroundColour = 0x80000005U;

constexpr bool IsSystemColour(Colour c) {
    return (c & SystemColourFlag) != 0;
}
constexpr int RedOf(Colour c) {
    return static_cast<int>(c & 0xFFU);
}
constexpr int GreenOf(Colour c) {
    return static_cast<int>((c >> 8) & 0xFFU);
}
constexpr int BlueOf(Colour c) {
    return static_cast<int>((c >> 16) & 0xFFU);
}
constexpr Colour Rgb(int red, int green, int blue) {
    return static_cast<Colour>(red) | (static_cast<Colour>(green) << 8) | (static_cast<Colour>(blue) << 16);
}

// The 32-bit pattern of a signed colour value (system references are stored
// as negative numbers, 0x8000000F being -2147483633).
constexpr Colour ColourFromSigned(std::int64_t value) {
    return static_cast<Colour>(value & 0xFFFFFFFF);
}

// Palette entries are single-precision numbers applied rounded to the nearest
// integer.
inline Colour ColourFromPaletteValue(float value) {
    return ColourFromSigned(static_cast<std::int64_t>(std::llround(static_cast<double>(value))));
}
