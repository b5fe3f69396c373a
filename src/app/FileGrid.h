#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace vell {

/// One data row of the Options dialog's File Types grid.
struct FileGridRow {
    std::string Description;
    std::string Filter;

    bool operator==(const FileGridRow&) const = default;
};

/// The grid's data rows; a longer filter list loses the pairs past the last row.
constexpr std::size_t FileGridDataRows = 24;
using FileGridRows = std::array<FileGridRow, FileGridDataRows>;

/// Splits a '|'-separated filter list into (description, pattern) rows, in order.
FileGridRows FillFileGrid(std::string_view filter);

/// The filter list from the rows in the order they are shown: a row lacking its
/// description or its pattern is left out. A '|' typed into a cell is dropped, since
/// it would split the cell and shift every later pair.
std::string BuildFilter(std::span<const FileGridRow> rowsInShownOrder);

}  // namespace vell
