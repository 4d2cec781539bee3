// What the start reads of the desktop before and after Qt starts: the
// desktops whose GTK theme the game does without, the compositor's answer
// to its registry and the timings of an X11 settings manager, each from the
// bytes as they come.
#include "XSettingsProperty.h"
#include "app/CompositorGlobals.h"
#include "app/DesktopIntegration.h"
#include "app/XSettings.h"

#include <QByteArray>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>

namespace {

TEST(DesktopIntegration, DoesWithoutTheGtkThemeOnGtkBasedDesktopsAlone) {
    struct Case {
        const char* desktops;
        const char* theme;
    };
    // The value is a colon-separated list, and an entry further along counts too, as in
    // "ubuntu:GNOME". Entries match as a whole: "GNOME-Flashback" merely begins with a listed name
    // and gets no lighter theme.
    const Case cases[] = {
        {"GNOME", "gnome"},
        {"ubuntu:GNOME", "gnome"},
        {"XFCE", "gnome"},
        {"X-Cinnamon", "gnome"},
        {"mate", "gnome"},
        {"LXDE", "gnome"},
        {"Unity:Unity7", "gnome"},
        {"KDE", ""},
        {"", ""},
        {"sway", ""},
        {"GNOME-Flashback", ""},
        {"LXQt", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DesktopIntegration::LighterTheme(c.desktops), QByteArray(c.theme)) << c.desktops;
    }
}

// Wayland's wire format: object, then size and opcode, then the arguments,
// in the host's byte order.
class Events {
public:
    // Appends one registry announcement: 8 bytes of header, then name, string length, padded
    // string and version, hence 20 plus the padded length. The length counts the closing NUL:
    // "wl_compositor" has 13 letters, so length 14, padded 16, message size 36.
    Events& Global(const QByteArray& interface) {
        const auto length = static_cast<std::uint32_t>(interface.size() + 1);
        const auto padded = (length + 3) / 4 * 4;
        Header(2, 0, 20 + padded);
        Word(++name_);
        Word(length);
        // The zero fill supplies both the NUL and the padding; it is at least one byte, since the
        // padded length exceeds the text's.
        bytes_ += interface + QByteArray(static_cast<qsizetype>(padded) - interface.size(), '\0');
        Word(1); // version
        return *this;
    }
    // The size includes these 8 bytes and is written as given, unchecked against the words that
    // follow, which lets a test build malformed messages.
    Events& Header(std::uint32_t object, std::uint32_t opcode, std::uint32_t size) {
        Word(object);
        Word(size << 16 | opcode);
        return *this;
    }
    Events& Word(std::uint32_t word) {
        bytes_.append(reinterpret_cast<const char*>(&word), sizeof word);
        return *this;
    }
    [[nodiscard]] const QByteArray& Bytes() const { return bytes_; }

private:
    QByteArray bytes_;
    std::uint32_t name_ = 0;
};

TEST(CompositorGlobals, ReadsTheRegistryUpToTheSyncsAnswer) {
    Events events;
    events.Global("wl_compositor").Global("zxdg_decoration_manager_v1").Global("xdg_wm_base");
    const qsizetype beforeDone = events.Bytes().size();
    events.Header(3, 0, 12).Word(0).Header(1, 1, 12).Word(3); // done, then the callback's deletion

    const std::optional<compositor::Answer> whole = compositor::ReadAnswer(events.Bytes());
    ASSERT_TRUE(whole.has_value());
    EXPECT_TRUE(whole->done);
    EXPECT_EQ(whole->globals,
              (QList<QByteArray>{"wl_compositor", "zxdg_decoration_manager_v1", "xdg_wm_base"}));

    // Cut anywhere before the answer, it waits for the rest.
    for (const qsizetype cut : {qsizetype{0}, qsizetype{6}, qsizetype{23}, beforeDone, beforeDone + 11}) {
        const std::optional<compositor::Answer> part = compositor::ReadAnswer(events.Bytes().left(cut));
        ASSERT_TRUE(part.has_value()) << cut;
        EXPECT_FALSE(part->done) << cut;
    }
}

TEST(CompositorGlobals, RefusesAnErrorOrAMalformedMessage) {
    // The only well-formed message of the four: its 24 bytes match its size, and it is refused for
    // being the display's error event. Each result is copied before the temporary Events that
    // holds it goes away.
    const QByteArray error = Events().Header(1, 0, 24).Word(1).Word(0).Word(4).Word(0).Bytes();
    // A size of 4 is less than the header itself.
    const QByteArray tooShort = Events().Header(2, 0, 4).Bytes();
    const QByteArray unaligned = Events().Header(2, 0, 13).Word(0).Word(0).Bytes();
    // The message size is right at 20, but the string claims 100 bytes where 4 remain.
    const QByteArray longName = Events().Header(2, 0, 20).Word(1).Word(100).Word(0).Bytes();
    // An empty optional means refusal, unlike an incomplete answer, which has a value with done
    // unset.
    for (const QByteArray& bytes : {error, tooShort, unaligned, longName}) {
        EXPECT_FALSE(compositor::ReadAnswer(bytes).has_value()) << bytes.toHex().toStdString();
    }
}

TEST(XSettings, FindsTheTimingsAmongOtherSettingsInEitherByteOrder) {
    for (const bool msb : {false, true}) {
        Property property(msb, 5);
        // The settings around the two timings differ in length, so each must be stepped over
        // exactly to reach the next.
        property.Text("Net/ThemeName", "Adwaita-dark")
            .Integer("Net/DoubleClickTime", 250)
            .Colour("Gtk/Colour")
            .Integer("Net/CursorBlinkTime", 900)
            .Integer("Xft/DPI", 98304);
        const xsettings::Timings timings = xsettings::Parse(property.Bytes());
        EXPECT_EQ(timings.doubleClickMs, 250) << msb;
        EXPECT_EQ(timings.cursorBlinkMs, 900) << msb;
    }
}

TEST(XSettings, KeepsWhatCameBeforeATruncatedOrUnknownSetting) {
    Property truncated(false, 3);
    truncated.Integer("Net/DoubleClickTime", 300).Text("Net/IconThemeName", "hicolor");
    const QByteArray cut = truncated.Bytes().left(truncated.Bytes().size() - 3);
    Property unknown(false, 3);
    // A value of unknown type has no known length, so the setting after it cannot be located and
    // its 900 must not appear.
    unknown.Integer("Net/DoubleClickTime", 300).Setting(9, "Odd/Setting");
    unknown.Number(0, 4);
    unknown.Integer("Net/CursorBlinkTime", 900);
    for (const QByteArray& bytes : {cut, unknown.Bytes()}) {
        const xsettings::Timings timings = xsettings::Parse(bytes);
        EXPECT_EQ(timings.doubleClickMs, 300);
        EXPECT_FALSE(timings.cursorBlinkMs.has_value());
    }
    // The explicit length keeps the three zero bytes; without it the array would end at the first.
    // They are too few for the property's header.
    EXPECT_FALSE(xsettings::Parse(QByteArray("\0\0\0", 3)).doubleClickMs.has_value());
}

} // namespace
