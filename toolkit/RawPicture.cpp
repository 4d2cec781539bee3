/*
 * Lays a QImage over picture bytes already in memory, copying none of them. The first bytes choose
 * the reader: "BM" leads to the BMP one, a first token "P7" to the PAM one, which goes on with the
 * same Header, already past that token. Both check their header, then hand the pixels to Over,
 * which compares the picture's size with the bytes at hand. Whatever fails a check comes back as a
 * null image.
 */
#include "toolkit/RawPicture.h"

#include <cstdint>
#include <string_view>

namespace pictures {
namespace {

// The header's tokens, one after the other; whitespace separates them.
class Header {
public:
    explicit Header(std::span<const unsigned char> bytes)
        : bytes_(bytes) {}

    // Stops on the blank after the token, which Pixels() relies on; an empty token means the bytes
    // have run out.
    std::string_view Token() {
        while (at_ < bytes_.size() && Blank(bytes_[at_])) {
            ++at_;
        }
        const std::size_t start = at_;
        while (at_ < bytes_.size() && !Blank(bytes_[at_])) {
            ++at_;
        }
        return {reinterpret_cast<const char*>(bytes_.data()) + start, at_ - start};
    }

    // A number up to 65535, or -1.
    int Number() {
        const std::string_view token = Token();
        // Five digits at most keep value far from overflowing an int.
        if (token.empty() || token.size() > 5) {
            return -1;
        }
        int value = 0;
        for (const char digit : token) {
            if (digit < '0' || digit > '9') {
                return -1;
            }
            value = value * 10 + (digit - '0');
        }
        return value;
    }

    // The pixels begin after the single blank that ends the header.
    [[nodiscard]] std::span<const unsigned char> Pixels() const {
        if (at_ >= bytes_.size() || !Blank(bytes_[at_])) {
            return {};
        }
        // Skips one blank only: the first pixel byte may itself have the value of a blank.
        return bytes_.subspan(at_ + 1);
    }

private:
    static bool Blank(unsigned char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

    std::span<const unsigned char> bytes_;
    std::size_t at_ = 0;
};

QImage Over(std::span<const unsigned char> pixels, int width, int height, int depth, QImage::Format format) {
    if (width <= 0 || height <= 0) {
        return {};
    }
    const auto bytesPerLine = static_cast<std::size_t>(width) * static_cast<std::size_t>(depth);
    // Rows are packed without padding: 521 x 409 at depth 4 needs 2084 x 409 = 852356 bytes.
    // Surplus bytes are ignored.
    if (pixels.size() < bytesPerLine * static_cast<std::size_t>(height)) {
        return {};
    }
    return {pixels.data(), width, height, static_cast<qsizetype>(bytesPerLine), format};
}

// Little-endian fields of a BMP's headers.
std::uint32_t Word32(std::span<const unsigned char> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8U |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16U |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24U;
}

std::uint16_t Word16(std::span<const unsigned char> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8U);
}

// The file header (14 bytes) and at least a BITMAPINFOHEADER (40): 32 bits
// a pixel, no compression, a negative height (the rows top-down).
QImage OverBmp(std::span<const unsigned char> bytes) {
    constexpr std::size_t headers = 14 + 40;
    // The size test comes first, so that the reads after it stay inside the bytes.
    if (bytes.size() < headers || Word32(bytes, 14) < 40 || Word16(bytes, 28) != 32 ||
        Word32(bytes, 30) != 0) {
        return {};
    }
    const std::uint32_t offset = Word32(bytes, 10);
    const auto width = static_cast<std::int32_t>(Word32(bytes, 18));
    const auto height = static_cast<std::int32_t>(Word32(bytes, 22));
    // The lower bound on height also keeps -height from overflowing; a width of zero or less is
    // left to Over.
    if (offset < headers || offset > bytes.size() || height >= 0 || height < -65535 || width > 65535) {
        return {};
    }
    return Over(bytes.subspan(offset), width, -height, 4, QImage::Format_RGB32);
}

QImage OverPam(Header& header) {
    int width = -1;
    int height = -1;
    int depth = -1;
    int maximum = -1;
    std::string_view tuple;
    // Keys may come in any order, and a repeated one replaces the earlier value. One that is
    // missing leaves its -1 or empty text, refused below or, for the width and height, in Over.
    for (std::string_view key = header.Token(); key != "ENDHDR"; key = header.Token()) {
        if (key == "WIDTH") {
            width = header.Number();
        } else if (key == "HEIGHT") {
            height = header.Number();
        } else if (key == "DEPTH") {
            depth = header.Number();
        } else if (key == "MAXVAL") {
            maximum = header.Number();
        } else if (key == "TUPLTYPE") {
            tuple = header.Token();
        } else {
            return {}; // a key this reader does not know, or the end of the bytes
        }
    }
    if (depth != 4 || maximum != 255 || tuple != "RGB_ALPHA") {
        return {};
    }
    return Over(header.Pixels(), width, height, 4, QImage::Format_RGBA8888);
}

} // namespace

QImage OverRawPicture(std::span<const unsigned char> bytes) {
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') {
        return OverBmp(bytes);
    }
    Header header(bytes);
    if (header.Token() == "P7") {
        return OverPam(header);
    }
    return {};
}

} // namespace pictures
