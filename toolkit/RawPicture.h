#pragma once

#include <QImage>
#include <span>

// Pictures stored as the raw pixels they show, in the two Netpbm forms the
// game's pictures use: a binary PPM ("P6", 24-bit pixels) and a PAM ("P7",
// TUPLTYPE RGB_ALPHA, 32-bit pixels with alpha), each with MAXVAL 255.
namespace pictures {

// The pixels, read-only over the bytes given (nothing is copied, so the bytes
// must outlive the image): RGB888 for a PPM, RGBA8888 for a PAM. Null for any
// other content, and for a header whose pixels the bytes do not hold.
[[nodiscard]] QImage OverRawPicture(std::span<const unsigned char> bytes);

} // namespace pictures
