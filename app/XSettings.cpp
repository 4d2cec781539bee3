/*
 * Reads two desktop timings over the X connection Qt already has. Read borrows libxcb's functions,
 * finds the window that owns the screen's settings selection, fetches its property and hands the
 * bytes to Parse, which walks them entry by entry. A step that fails on the way yields empty
 * timings, not an error. Parse needs no X server, just the bytes.
 */
#include "app/XSettings.h"

#include <QByteArray>
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

namespace xsettings {
namespace {

// The values are the type bytes as they stand in the property. Another byte, such as 7, converts
// without error and matches no branch in Parse.
enum class Type : std::uint8_t { Integer = 0, Text = 1, Colour = 2 };

// The property's words, in the byte order its first byte names.
class Reader {
public:
    explicit Reader(QByteArrayView bytes)
        : bytes_(bytes)
        , mostSignificantFirst_(!bytes.isEmpty() && bytes.front() == 1) {}

    // The reading methods check no bounds themselves, so this must be asked before each of them.
    [[nodiscard]] bool Has(qsizetype count) const { return bytes_.size() - at_ >= count; }
    void Skip(qsizetype count) { at_ += count; }
    [[nodiscard]] qsizetype At() const { return at_; }

    std::uint8_t Byte() { return static_cast<std::uint8_t>(bytes_[at_++]); }
    // Bytes 01 02 read with width 2 give 258 when the most significant byte is first, and 513
    // otherwise.
    std::uint32_t Number(int width) {
        std::uint32_t value = 0;
        for (int k = 0; k < width; ++k) {
            const std::uint32_t byte = Byte();
            value |= mostSignificantFirst_ ? byte << (8 * (width - 1 - k)) : byte << (8 * k);
        }
        return value;
    }
    // The result points into the property's bytes and is valid no longer than they are.
    QByteArrayView Text(qsizetype length) {
        const QByteArrayView text = bytes_.sliced(at_, length);
        at_ += length;
        return text;
    }

private:
    QByteArrayView bytes_;
    qsizetype at_ = 0;
    bool mostSignificantFirst_;
};

// Names and texts fill whole groups of four bytes: 5 becomes 8, while 0 and 8 stay as they are.
constexpr qsizetype Padded(qsizetype length) {
    return (length + 3) / 4 * 4;
}

// libxcb allocates its replies with malloc and leaves them to the caller, hence free as the
// deleter.
template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// The few calls of libxcb this needs, from the copy Qt's X11 platform has
// loaded: linking it into the game would put it early among the libraries
// every symbol of a start is looked up in, for more instructions than the
// settings take to read.
struct Xcb {
    decltype(&xcb_intern_atom) internAtom;
    decltype(&xcb_intern_atom_reply) internAtomReply;
    decltype(&xcb_get_selection_owner) getSelectionOwner;
    decltype(&xcb_get_selection_owner_reply) getSelectionOwnerReply;
    decltype(&xcb_get_property) getProperty;
    decltype(&xcb_get_property_reply) getPropertyReply;
    decltype(&xcb_get_property_value) getPropertyValue;
    decltype(&xcb_get_property_value_length) getPropertyValueLength;
};

template <typename Function> Function Find(void* library, const char* name) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): dlsym's own way to name a function
    return reinterpret_cast<Function>(dlsym(library, name));
}

std::optional<Xcb> LoadedXcb() {
    // RTLD_NOLOAD loads nothing: the result is null unless the library is already in the process.
    void* library = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (library == nullptr) {
        return std::nullopt;
    }
    const Xcb xcb{
        Find<decltype(&xcb_intern_atom)>(library, "xcb_intern_atom"),
        Find<decltype(&xcb_intern_atom_reply)>(library, "xcb_intern_atom_reply"),
        Find<decltype(&xcb_get_selection_owner)>(library, "xcb_get_selection_owner"),
        Find<decltype(&xcb_get_selection_owner_reply)>(library, "xcb_get_selection_owner_reply"),
        Find<decltype(&xcb_get_property)>(library, "xcb_get_property"),
        Find<decltype(&xcb_get_property_reply)>(library, "xcb_get_property_reply"),
        Find<decltype(&xcb_get_property_value)>(library, "xcb_get_property_value"),
        Find<decltype(&xcb_get_property_value_length)>(library, "xcb_get_property_value_length"),
    };
    dlclose(library); // Qt's platform keeps it loaded
    // One missing function discards the whole set, so code holding an Xcb calls its members
    // without checking them.
    const bool complete = xcb.internAtom != nullptr && xcb.internAtomReply != nullptr &&
                          xcb.getSelectionOwner != nullptr && xcb.getSelectionOwnerReply != nullptr &&
                          xcb.getProperty != nullptr && xcb.getPropertyReply != nullptr &&
                          xcb.getPropertyValue != nullptr && xcb.getPropertyValueLength != nullptr;
    return complete ? std::optional<Xcb>(xcb) : std::nullopt;
}

// Waits for the server's answer. The 0 asks it to create the atom if no one has yet, so
// XCB_ATOM_NONE here means the request failed.
xcb_atom_t Atom(const Xcb& xcb, xcb_connection_t* connection, const QByteArray& name) {
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb.internAtomReply(
            connection,
            xcb.internAtom(connection, 0, static_cast<std::uint16_t>(name.size()), name.constData()),
            nullptr),
        &std::free);
    return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

} // namespace

Timings Parse(QByteArrayView property) {
    Timings timings;
    Reader reader(property);
    if (!reader.Has(12)) {
        return timings;
    }
    reader.Skip(8); // byte order, padding, serial
    // The count is the property's own claim; running out of bytes ends the loop too. The 4 covers
    // an entry's type, one unused byte and the name's length.
    for (std::uint32_t count = reader.Number(4); count > 0 && reader.Has(4); --count) {
        const auto type = static_cast<Type>(reader.Byte());
        reader.Skip(1);
        const qsizetype nameLength = reader.Number(2);
        if (!reader.Has(Padded(nameLength) + 4)) {
            break;
        }
        const QByteArrayView name = reader.Text(nameLength);
        // "Net/CursorBlinkTime" has 19 characters, padded to 20, so this skips 1 + 4 bytes.
        reader.Skip(Padded(nameLength) - nameLength + 4); // padding, last change's serial
        if (type == Type::Integer && reader.Has(4)) {
            // The value is signed and passed on unchecked, so zero or a negative number can reach
            // the caller. If a name occurs twice, the later entry wins.
            const auto value = static_cast<std::int32_t>(reader.Number(4));
            if (name == "Net/DoubleClickTime") {
                timings.doubleClickMs = value;
            } else if (name == "Net/CursorBlinkTime") {
                timings.cursorBlinkMs = value;
            }
        } else if (type == Type::Text && reader.Has(4)) {
            const qsizetype length = reader.Number(4);
            if (!reader.Has(Padded(length))) {
                break;
            }
            // No text is wanted, but it must be stepped over to reach the next entry.
            reader.Skip(Padded(length));
        } else if (type == Type::Colour && reader.Has(8)) {
            reader.Skip(8);
        } else {
            // Without a known type the entry's length is unknown, so the next one cannot be found;
            // timings read so far are kept.
            break;
        }
    }
    return timings;
}

Timings Read() {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    const std::optional<Xcb> loaded = connection != nullptr ? LoadedXcb() : std::nullopt;
    if (!loaded) {
        return {};
    }
    const Xcb& xcb = *loaded;
    // The settings of the screen Qt's display names; Qt's windows lie there.
    int screen = 0;
    const QByteArray display = qgetenv("DISPLAY");
    // ":0.1" gives screen 1 and ":0" screen 0. A dot before the colon belongs to the host name, so
    // "a.b:0" gives 0 as well.
    if (const qsizetype dot = display.lastIndexOf('.'); dot > display.lastIndexOf(':')) {
        screen = display.mid(dot + 1).toInt();
    }
    const xcb_atom_t selection = Atom(xcb, connection, "_XSETTINGS_S" + QByteArray::number(screen));
    const xcb_atom_t settings = Atom(xcb, connection, "_XSETTINGS_SETTINGS");
    if (selection == xcb_atom_t{XCB_ATOM_NONE} || settings == xcb_atom_t{XCB_ATOM_NONE}) {
        return {};
    }
    const Owned<xcb_get_selection_owner_reply_t> owner(
        xcb.getSelectionOwnerReply(connection, xcb.getSelectionOwner(connection, selection), nullptr),
        &std::free);
    if (owner == nullptr || owner->owner == xcb_window_t{XCB_WINDOW_NONE}) {
        return {};
    }
    // The request counts in units of four bytes, so this allows 256 KiB; a longer property arrives
    // cut off, and Parse stops at the cut.
    constexpr std::uint32_t mostWords = 64 * 1024;
    const Owned<xcb_get_property_reply_t> property(
        xcb.getPropertyReply(connection,
                             xcb.getProperty(connection, 0, owner->owner, settings, settings, 0, mostWords),
                             nullptr),
        &std::free);
    // A property that does not exist comes back with format 0; Parse needs single bytes, format 8.
    if (property == nullptr || property->format != 8) {
        return {};
    }
    // The value lies inside the reply, which is freed on return; Timings holds plain numbers, so
    // nothing points into it afterwards.
    return Parse(QByteArrayView(static_cast<const char*>(xcb.getPropertyValue(property.get())),
                                xcb.getPropertyValueLength(property.get())));
}

} // namespace xsettings
