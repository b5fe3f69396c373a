#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/TextControl.h"

namespace vell {

using ByteCounts = std::array<std::uint64_t, 256>;

/// How often each byte value occurs; a CR LF counts once for 13 and once for 10.
ByteCounts CountBytes(std::string_view text);

/// One line per code that occurs, in code order, NUL never: the code right-aligned in
/// three places, four spaces, the character (a space for control codes), four spaces,
/// the count. Code 65 three times gives " 65    A    3".
std::vector<std::string> CharFrequencyEntries(const ByteCounts& counts);

/// The frequency list of the selection, or of the whole text when nothing is selected.
std::vector<std::string> CharFrequencyEntries(const TextControl& memo);

}  // namespace vell
