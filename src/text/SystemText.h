#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vell {

/// Code-page bytes to the desktop's text form, UTF-16 with LF breaks, in one pass:
/// CR LF, a lone CR and a lone LF each become one LF. `out` must have room for
/// `text.size()` units (the result is never longer); returns the number written.
std::size_t CodePageToSystemText(std::string_view text, char16_t* out);

std::u16string CodePageToSystemText(std::string_view text);

}  // namespace vell
