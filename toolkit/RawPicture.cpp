#include "toolkit/RawPicture.h"

#include <string_view>

namespace pictures {
namespace {

// The header's tokens, one after the other; whitespace separates them.
class Header {
public:
    explicit Header(std::span<const unsigned char> bytes)
        : bytes_(bytes) {}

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
    if (pixels.size() < bytesPerLine * static_cast<std::size_t>(height)) {
        return {};
    }
    return {pixels.data(), width, height, static_cast<qsizetype>(bytesPerLine), format};
}

QImage OverPpm(Header& header) {
    const int width = header.Number();
    const int height = header.Number();
    if (header.Number() != 255) {
        return {};
    }
    return Over(header.Pixels(), width, height, 3, QImage::Format_RGB888);
}

QImage OverPam(Header& header) {
    int width = -1;
    int height = -1;
    int depth = -1;
    int maximum = -1;
    std::string_view tuple;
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
    Header header(bytes);
    const std::string_view magic = header.Token();
    if (magic == "P6") {
        return OverPpm(header);
    }
    if (magic == "P7") {
        return OverPam(header);
    }
    return {};
}

} // namespace pictures
