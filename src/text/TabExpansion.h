#pragma once

#include <string>
#include <string_view>

namespace vell {

/// `text` with every tab replaced by the spaces up to the next stop; stops are every
/// `tabSize` characters counted from the start of `text`. A size below 1 counts as 1.
std::string ExpandTabsAsSpaces(std::string_view text, int tabSize);

/// A string of `count` spaces; nothing for 0 or less.
std::string GenSpace(int count);

}  // namespace vell
