#pragma once

#include <string>
#include <string_view>

#include "text/TextControl.h"

namespace vell {

/// Which ends of each line lose their blanks (codes 0 to 32: space, tab, controls).
struct TrimSides {
    bool left = true;
    bool right = true;
};

/// Every line of `text` trimmed, each followed by CR LF.
std::string TrimLines(std::string_view text, TrimSides sides);

/// Trim Whitespace over the selection or the whole text; with neither side chosen the
/// text is not touched.
void TrimWhitespace(TextControl& control, TrimSides sides);

}  // namespace vell
