#pragma once

#include <string>
#include <string_view>

namespace vell {

/// Turns a list of decimal character codes into the characters they name: every run of
/// digits is one code and anything else separates runs. A run too large for a signed
/// 32-bit integer is skipped; otherwise the character is the value's low 8 bits, so
/// "321" gives the same character as "65" and "0" gives NUL.
std::string AsciiCodesToText(std::string_view text);

/// True when `text` holds only digits and spaces and at least one digit.
bool IsCodeList(std::string_view text);

}  // namespace vell
