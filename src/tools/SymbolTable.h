#pragma once

#include <array>
#include <string_view>

#include "text/TextControl.h"

namespace vell {

/// The symbol grid: 16 columns by 14 rows holding the codes 32 to 255 row by row.
inline constexpr int kSymbolColumns = 16;
inline constexpr int kSymbolRows = 14;

constexpr unsigned char SymbolAt(int column, int row) {
    return static_cast<unsigned char>(32 + kSymbolColumns * row + column);
}

/// The list of control characters: entry i - 1 describes the character with code i.
const std::array<std::string_view, 31>& ControlCharacterEntries();

/// Inserts one character as typing does: in overwrite mode with nothing selected it
/// replaces the character after the caret, except a line break, which it never splits.
void InsertSymbol(TextControl& memo, unsigned char code, bool insertMode);

}  // namespace vell
