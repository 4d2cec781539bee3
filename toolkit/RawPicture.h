#pragma once

#include <QImage>
#include <span>

// Pictures stored as the raw pixels they show, in the two forms the game's
// pictures use: a BMP of 32-bit pixels stored top-down and uncompressed, whose
// bytes are those of Qt's RGB32 images, so that drawing it is a copy; and a
// PAM (Netpbm "P7", TUPLTYPE RGB_ALPHA, MAXVAL 255) of 32-bit pixels with alpha.
namespace pictures {

// The pixels, read-only over the bytes given (nothing is copied, so the bytes
// must outlive the image): RGB32 for a BMP, RGBA8888 for a PAM. Null for any
// other content, and for a header whose pixels the bytes do not hold.
[[nodiscard]] QImage OverRawPicture(std::span<const unsigned char> bytes);

} // namespace pictures
