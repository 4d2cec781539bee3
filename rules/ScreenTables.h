#pragma once

#include "model/Colour.h"

#include <array>
#include <cstddef>

// A table of what N controls show, all alike to begin with.
template <std::size_t N> constexpr std::array<Colour, N> AllShowing(Colour colour) {
    std::array<Colour, N> table{};
    table.fill(colour);
    return table;
}
