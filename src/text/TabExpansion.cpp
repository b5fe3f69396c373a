/*
 * Turns tabs into spaces and makes runs of spaces.
 */
#include "text/TabExpansion.h"

#include <algorithm>

namespace vell {

std::string ExpandTabsAsSpaces(std::string_view text, int tabSize) {
    const std::size_t size = static_cast<std::size_t>(std::max(tabSize, 1));
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\t') {
            // The output length is the column: at column 5 with a size of 4, three spaces reach 8.
            out.append(size - out.size() % size, ' ');
        } else {
            out += c;
        }
    }
    return out;
}

std::string GenSpace(int count) {
    return std::string(static_cast<std::size_t>(std::max(count, 0)), ' ');
}

}  // namespace vell
