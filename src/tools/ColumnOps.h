#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Clipboard.h"
#include "text/TextControl.h"

namespace vell {

/// Column commands treat the document as fixed-position columns: a block of `width`
/// characters from the 1-based `column` through every line, a tab counting as one.
enum class ColumnMode { Cut, Copy, Delete };

struct ColumnSplit {
    std::string clipboard;  ///< the block, each line followed by CR LF (not for Delete)
    std::string text;       ///< the rest, each line followed by CR LF (not for Copy)
};

/// The text-level core of ExtractColumns.
ColumnSplit SplitColumnBlock(std::string_view text, std::size_t column, std::size_t width,
                             ColumnMode mode);

/// The text-level core of PasteColumns: clipboard line i goes into line i, padded to the
/// longest clipboard line, replacing `width` characters from `column`; the text grows by
/// extra clipboard lines. Nothing when the clipboard holds no characters.
std::optional<std::string> PasteColumnBlock(std::string_view text, std::string_view clipboardText,
                                            std::size_t column, std::size_t width);

/// Column Cut, Copy or Delete on the whole document; the caret goes back to where it
/// was, without a selection. Cut and Delete rewrite the text as one undo step and set
/// Modified.
void ExtractColumns(TextControl& control, Clipboard& clipboard, int column, ColumnMode mode,
                    std::size_t width);

/// Column Paste of the clipboard text; does nothing when that holds no characters.
void PasteColumns(TextControl& control, const Clipboard& clipboard, int column, std::size_t width);

/// True when the selection's start and end lie on the same line (an empty selection
/// does; one ending just after a break ends on the next line).
bool SelectionInOneLine(const TextControl& control);

}  // namespace vell
