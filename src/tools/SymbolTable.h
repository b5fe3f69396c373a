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

/// The side in pixels of a square grid cell that shows any character of the grid's font:
/// the larger of the font's line height and its widest grid character, plus `margin` on
/// each side for the focus frame.
constexpr int SymbolCellSide(int lineHeight, int widestCharacter, int margin) {
    return (lineHeight > widestCharacter ? lineHeight : widestCharacter) + 2 * margin;
}

/// The outer width and height of the whole grid at cells of `cellSide` pixels in a frame
/// `frame` pixels wide, so that every cell is visible without scrolling.
struct SymbolGridExtent {
    int width;
    int height;
    bool operator==(const SymbolGridExtent&) const = default;
};
constexpr SymbolGridExtent SymbolGridSize(int cellSide, int frame) {
    return {kSymbolColumns * cellSide + 2 * frame, kSymbolRows * cellSide + 2 * frame};
}

/// The list of control characters: entry i - 1 describes the character with code i.
const std::array<std::string_view, 31>& ControlCharacterEntries();

/// Inserts one character as typing does: in overwrite mode with nothing selected it
/// replaces the character after the caret, except a line break, which it never splits.
void InsertSymbol(TextControl& memo, unsigned char code, bool insertMode);

}  // namespace vell
