// The start-up's pure parts: Qt's options told from the game's the way Qt
// reads them, the values of them the game refuses, and the player's input
// made safe to print.
#include "app/Printable.h"
#include "app/QtArguments.h"
#include "app/QtOptionLimits.h"

#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Puts the program's name first, as main would get it. The strings and the pointer array end with
// this call, so the returned object must own whatever it hands out later.
QtArguments Read(std::initializer_list<const char*> arguments) {
    std::vector<std::string> storage{"divar-evoduru"};
    storage.insert(storage.end(), arguments.begin(), arguments.end());
    // The pointers are taken only once storage has its full size, since a later insertion could
    // move the strings and leave them dangling.
    std::vector<char*> argv(storage.size());
    std::transform(storage.begin(), storage.end(), argv.begin(), [](std::string& argument) {
        return argument.data();
    });
    return {static_cast<int>(argv.size()), argv.data()};
}

// Skips the program's name at index 0, so an empty result means that nothing was left for the
// game.
std::string Left(const QtArguments& arguments) {
    return arguments.Remaining().mid(1).join(QLatin1Char(' ')).toStdString();
}

TEST(QtArguments, LeavesTheGameWhatQtDoesNotTake) {
    struct Case {
        const char* what;
        std::initializer_list<const char*> arguments;
        const char* left;
    };
    // A value is taken whatever it looks like: after -style, --version is the style's name and no
    // longer a request to the game. When an option is not taken, its value stays behind with it,
    // as f and red do.
    const Case cases[] = {
        {"Qt's options with their values",
         {"-platform", "xcb", "-style", "Fusion", "-reverse", "--version"},
         "--version"},
        {"double dashes as single ones",
         {"--platform", "xcb", "--display", ":1", "--style=Fusion", "-v"},
         "-v"},
        {"a value that looks like an option", {"-style", "--version"}, ""},
        {"X11 plugin options on any platform",
         {"-platform", "offscreen", "-display", ":1", "-name", "n"},
         ""},
        {"options Qt no longer has", {"-sync", "-fn", "f", "-bg", "red"}, "-sync -fn f -bg red"},
        {"the game's own and strays", {"--help", "stray", "-x"}, "--help stray -x"},
        // The widgets' pass comes after the platform's: -platform takes its
        // value first, and -style is then left without one.
        {"passes in Qt's order", {"-style", "-platform", "offscreen"}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Left(Read(c.arguments)), c.left) << c.what;
    }
}

TEST(QtArguments, KeepsTheLastPlatformAndDisplayAndTellsAMissingValue) {
    const QtArguments both = Read({"-platform", "xcb", "-display", ":1", "--platform", "wayland"});
    EXPECT_EQ(both.Platform(), QByteArray("wayland"));
    EXPECT_EQ(both.Display(), QByteArray(":1"));
    EXPECT_TRUE(both.WithoutValue().isEmpty());

    // The platform's pass has already removed -platform and offscreen when -style is read, so
    // -style stands last with nothing after it.
    EXPECT_EQ(Read({"-style", "-platform", "offscreen"}).WithoutValue(), QByteArray("-style"));
    EXPECT_EQ(Read({"--version", "-display"}).WithoutValue(), QByteArray("-display"));
    const QtArguments lastPlatform = Read({"-platform"});
    EXPECT_EQ(lastPlatform.WithoutValue(), QByteArray("-platform"));
    // An option without its value sets nothing. The next check is the contrast: an empty optional
    // equals no QByteArray, so it holds only if the empty string was recorded as a platform.
    EXPECT_FALSE(lastPlatform.Platform().has_value());
    EXPECT_EQ(Read({"-platform", ""}).Platform(), QByteArray(""));
}

TEST(QtOptionLimits, RefusesOnlyWindowsLargerThanAnyScreenAndStyleSheetsThatAreNoFile) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string small = folder.filePath(QStringLiteral("small.qss")).toStdString();
    const std::string large = folder.filePath(QStringLiteral("large.qss")).toStdString();
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // complete before a case reads them.
    std::ofstream(small) << "QLabel { color: red; }";
    std::ofstream(large) << std::string(qtoptions::LargestStyleSheet + 1, ' ');
    struct Case {
        std::initializer_list<const char*> arguments;
        const char* refusal; // the start of the sentence, or empty when taken
    };
    // 16384 is the largest side taken and 16385 the first refused. The long row of nines fits no
    // 64-bit integer, so its case checks that overflow counts as too large. The file cases point
    // into small and large, which must outlive the table.
    const Case cases[] = {
        {{"-qwindowgeometry", "16384x16384+0+0"}, ""},
        {{"-qwindowgeometry", "600x400-20+30"}, ""},
        {{"-qwindowgeometry", "+10+10"}, ""}, // a place, no size
        {{"-qwindowgeometry", "16385x10"}, "The window geometry '16385x10' is larger than any screen"},
        {{"-geometry", "10x99999"}, "The window geometry '10x99999' is larger"},
        {{"-qwindowgeometry", "99999999999999999999999x1"},
         "The window geometry '99999999999999999999999x1'"},
        // The last one counts, as for Qt.
        {{"-qwindowgeometry", "99999x99999", "--qwindowgeometry", "500x400"}, ""},
        {{"-stylesheet", small.c_str()}, ""},
        {{"-stylesheet", large.c_str()}, "The style sheet '"},
        {{"-stylesheet", "/dev/zero"}, "The style sheet '/dev/zero' is not a file."},
        {{"--stylesheet=/dev/zero"}, "The style sheet '/dev/zero' is not a file."},
        {{"-stylesheet", "/no/such/sheet.qss"}, "The style sheet '/no/such/sheet.qss' cannot be read: "},
    };
    for (const Case& c : cases) {
        const std::optional<QString> refused = qtoptions::Refused(Read(c.arguments));
        std::string what;
        for (const char* argument : c.arguments) {
            what += std::string(argument) + ' ';
        }
        if (*c.refusal == '\0') {
            EXPECT_FALSE(refused.has_value()) << what << ": " << refused.value_or(QString()).toStdString();
        } else {
            // Only the start is compared, which leaves out the reason a file cannot be read.
            // Testing refused first makes a missing refusal fail the case instead of dereferencing
            // an empty optional.
            EXPECT_TRUE(refused && refused->startsWith(QLatin1String(c.refusal)))
                << what << ": " << refused.value_or(QStringLiteral("taken")).toStdString();
        }
    }
}

TEST(Printable, EscapesWhatATerminalWouldObey) {
    struct Case {
        QByteArray input;
        const char* printed;
    };
    // Some literals are split because a hex escape swallows every hex digit after it: \x9b31 would
    // be one escape. The bytes c2 9b decode to 0x02 << 6 | 0x1b = 0x9b, hence the printed \x9b. A
    // backslash is doubled so that typed text cannot pass for an escape.
    const Case cases[] = {
        {"plain :0", "plain :0"},
        {"\x1b[31mred", R"(\e[31mred)"},
        {"two\nlines\ttab\r\x07", R"(two\nlines\ttab\r\x07)"},
        {R"(back\slash)", R"(back\\slash)"},
        {"\x7f", R"(\x7f)"},
        {"caff\xc3\xa8", "caff\xc3\xa8"}, // UTF-8 text stays as it is
        {"\xc2\x9b"
         "31m",
         R"(\x9b31m)"}, // a C1 control in UTF-8
        {"abc\xe2\x80\xae"
         "def",
         R"(abc\u202edef)"}, // right-to-left override
        {"\xff\x01"
         "x",
         R"(\xff\x01x)"}, // not UTF-8: byte by byte
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Printable(c.input).toStdString(), c.printed) << c.input.toStdString();
    }
}

} // namespace
