/*
 * Loads the shared colours and converts them at each read, so InitPalette must come first.
 */
#include "model/Module1.h"

#include <charconv>

void Module1::InitPalette() {
    DefaultCellColour = ButtonFaceText;
    Palette = PaletteValues;
}

Colour Module1::PaletteColour(int entry) const {
    return ColourFromPaletteValue(Palette.at(static_cast<std::size_t>(entry)));
}

Colour Module1::DefaultColour() const {
    std::int64_t value = 0;
    // If the parse fails, value stays 0, which is black.
    std::from_chars(DefaultCellColour.data(), DefaultCellColour.data() + DefaultCellColour.size(), value);
    return ColourFromSigned(value);
}
