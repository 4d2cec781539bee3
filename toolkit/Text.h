#pragma once

#include <QString>
#include <string_view>

// The game's own texts are UTF-8 in plain C++ (model/, rules/): this is how
// they become what Qt shows.
inline QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
