/*
 * Builds the bytes of an XSETTINGS property in either byte order. The constructor writes the
 * 12-byte header, then Integer, Text and Colour each append one setting through Setting and return
 * the object for chaining. The count is written before any setting and is not adjusted later, so
 * the caller chooses it to match.
 */
#pragma once

#include <QByteArray>
#include <cstdint>

// An XSETTINGS property: a header, then each setting with its type, name,
// serial and value, in the byte order its first byte names.
class Property {
public:
    explicit Property(bool mostSignificantFirst, std::uint32_t count)
        : msb_(mostSignificantFirst) {
        bytes_.append(static_cast<char>(msb_ ? 1 : 0));
        bytes_.append(3, '\0');
        Number(7, 4); // serial
        Number(count, 4);
    }
    Property& Setting(std::uint8_t type, const QByteArray& name) {
        bytes_.append(static_cast<char>(type));
        bytes_.append('\0');
        Number(static_cast<std::uint32_t>(name.size()), 2);
        // Pads to a multiple of four: 5 bytes gain 3 zeros, and the outer remainder keeps 8 bytes
        // from gaining 4.
        bytes_ += name + QByteArray((4 - name.size() % 4) % 4, '\0');
        Number(0, 4); // last change
        return *this;
    }
    Property& Integer(const QByteArray& name, std::int32_t value) {
        Setting(0, name);
        Number(static_cast<std::uint32_t>(value), 4);
        return *this;
    }
    Property& Text(const QByteArray& name, const QByteArray& text) {
        Setting(1, name);
        Number(static_cast<std::uint32_t>(text.size()), 4);
        bytes_ += text + QByteArray((4 - text.size() % 4) % 4, '\0');
        return *this;
    }
    Property& Colour(const QByteArray& name) {
        Setting(2, name);
        // Equal bytes read the same in both orders, so Number is not needed.
        bytes_.append(8, '\x7f');
        return *this;
    }
    void Number(std::uint32_t value, int width) {
        for (int k = 0; k < width; ++k) {
            // With width 2, 0x0102 becomes 01 02 when msb_ is set and 02 01 otherwise.
            const int shift = msb_ ? 8 * (width - 1 - k) : 8 * k;
            bytes_.append(static_cast<char>((value >> shift) & 0xffU));
        }
    }
    [[nodiscard]] const QByteArray& Bytes() const { return bytes_; }

private:
    bool msb_;
    QByteArray bytes_;
};
