/*
 * Replays Qt's reading of a command line: the arguments run through four tables in turn, and each
 * pass removes the options it knows, with their values, before the next one looks. A few values
 * are noted on the way, a later one replacing an earlier; the others are dropped with their
 * option. All of this happens in the constructor, and what survives the last pass follows the
 * program's name in the remaining arguments.
 */
#include "app/QtArguments.h"

#include <QList>
#include <array>
#include <span>
#include <string_view>

namespace {

// Decides both how a name is compared and how much is removed: Joined matches by prefix, the other
// two by the whole argument, and only NextArgument removes a second one.
enum class Takes {
    Nothing,
    NextArgument,
    Joined, // "-style=fusion": the option ends with '='
};

struct QtOption {
    std::string_view name;
    Takes takes;
};

// Qt 6.4 reads its options in this order, each pass from what the one
// before left. Options of older Qt versions (-sync, -fn, -bg, -cmap, -ncols,
// -screen, -fontengine ...) are no longer among them.
constexpr std::array PlatformPass{
    QtOption{"-platform", Takes::NextArgument},      QtOption{"-platformpluginpath", Takes::NextArgument},
    QtOption{"-platformtheme", Takes::NextArgument}, QtOption{"-qwindowgeometry", Takes::NextArgument},
    QtOption{"-qwindowtitle", Takes::NextArgument},  QtOption{"-qwindowicon", Takes::NextArgument},
    QtOption{"-geometry", Takes::NextArgument},      QtOption{"-title", Takes::NextArgument},
    QtOption{"-icon", Takes::NextArgument},
};
constexpr std::array X11PluginPass{
    QtOption{"-display", Takes::NextArgument},
    QtOption{"-name", Takes::NextArgument},
    QtOption{"-visual", Takes::NextArgument},
};
constexpr std::array GuiPass{
    QtOption{"-plugin", Takes::NextArgument}, QtOption{"-session", Takes::NextArgument},
    QtOption{"-reverse", Takes::Nothing},     QtOption{"-testability", Takes::Nothing},
    QtOption{"-nograb", Takes::Nothing},      QtOption{"-dograb", Takes::Nothing},
};
// "-style=" cannot swallow "-stylesheet=a", since an "s" stands where it wants "=", so the order
// of these rows does not matter.
constexpr std::array WidgetsPass{
    QtOption{"-style", Takes::NextArgument},      QtOption{"-style=", Takes::Joined},
    QtOption{"-stylesheet", Takes::NextArgument}, QtOption{"-stylesheet=", Takes::Joined},
    QtOption{"-widgetcount", Takes::Nothing},     QtOption{"-qmljsdebugger=", Takes::Joined},
};

// Strips one dash of two, so the tables hold single-dash names only; "---style" becomes "--style"
// and matches nothing. The result points into a constant table.
const QtOption* Find(std::span<const QtOption> pass, std::string_view argument) {
    if (argument.starts_with("--")) {
        argument.remove_prefix(1);
    }
    for (const QtOption& option : pass) {
        const bool matches =
            option.takes == Takes::Joined ? argument.starts_with(option.name) : argument == option.name;
        if (matches) {
            return &option;
        }
    }
    return nullptr;
}

} // namespace

QtArguments::QtArguments(int argc, char** argv) {
    QList<QByteArray> left;
    for (int i = 1; i < argc; ++i) {
        left.append(QByteArray(argv[i]));
    }
    // The order of passes changes the result: in "-name -title x" the first pass takes "-title x",
    // so the second finds "-name" without a value instead of giving it "-title".
    for (const std::span<const QtOption> pass :
         {std::span<const QtOption>(PlatformPass), std::span<const QtOption>(X11PluginPass),
          std::span<const QtOption>(GuiPass), std::span<const QtOption>(WidgetsPass)}) {
        // Collected apart from left, because argument and value are references into left and must
        // hold until the pass ends.
        QList<QByteArray> kept;
        for (qsizetype i = 0; i < left.size(); ++i) {
            const QByteArray& argument = left[i];
            const QtOption* option = argument.startsWith('-')
                                         ? Find(pass, std::string_view(argument.data(), argument.size()))
                                         : nullptr;
            if (option == nullptr) {
                kept.append(argument);
                continue;
            }
            // A joined option never reaches the value code below, so its value is taken here,
            // after the first "=": "-stylesheet=a=b.qss" gives "a=b.qss".
            if (option->name == "-stylesheet=") {
                styleSheet_ = argument.mid(argument.indexOf('=') + 1);
            }
            if (option->takes != Takes::NextArgument) {
                continue;
            }
            // Last means last among what this pass was given. The option is still removed, and a
            // later pass may replace the one noted.
            if (i + 1 == left.size()) {
                withoutValue_ = argument;
                continue;
            }
            // Whatever stands next is the value, even with a leading dash; moving i past it keeps
            // it from being read as an option.
            const QByteArray& value = left[++i];
            if (option->name == "-platform") {
                platform_ = value;
            } else if (option->name == "-platformpluginpath") {
                pluginPath_ = value;
            } else if (option->name == "-display") {
                display_ = value;
            } else if (option->name == "-qwindowgeometry" || option->name == "-geometry") {
                windowGeometry_ = value;
            } else if (option->name == "-stylesheet") {
                styleSheet_ = value;
            } else if (option->name == "-platformtheme") {
                platformTheme_ = value;
            }
        }
        left = kept;
    }
    // An entry is added even when argc is 0, so the first remaining entry always stands for the
    // program.
    remaining_.append(argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString());
    for (const QByteArray& argument : std::as_const(left)) {
        remaining_.append(QString::fromLocal8Bit(argument));
    }
}
