/*
 * Converts between a '|'-separated filter list and the fixed rows of the File Types grid in both
 * directions. Reading fills rows pair by pair; building joins the non-empty pairs back together.
 */
#include "app/FileGrid.h"

namespace vell {

FileGridRows FillFileGrid(std::string_view filter) {
    FileGridRows rows;
    // Element k goes to row k/2, as its description when k is even and its pattern when k is odd.
    // For example, "A|*.a|B" gives row 0 = (A, *.a) and row 1's description = B. Elements past the
    // last row are read but dropped.
    std::size_t k = 0;  // elements completed so far
    for (;;) {
        const auto bar = filter.find('|');
        const std::size_t row = k / 2;
        if (row < rows.size())
            (k % 2 == 0 ? rows[row].Description : rows[row].Filter) = filter.substr(0, bar);
        if (bar == std::string_view::npos)
            return rows;
        filter.remove_prefix(bar + 1);
        ++k;
    }
}

std::string BuildFilter(std::span<const FileGridRow> rowsInShownOrder) {
    const auto clean = [](std::string cell) {
        std::erase(cell, '|');
        return cell;
    };
    std::string result;
    for (const FileGridRow& row : rowsInShownOrder) {
        const std::string description = clean(row.Description);
        const std::string filter = clean(row.Filter);
        // Checked after '|' is removed, so a cell holding only "|" counts as empty.
        if (description.empty() || filter.empty())
            continue;
        if (!result.empty())
            result += '|';
        result += description + '|' + filter;
    }
    return result;
}

}  // namespace vell
