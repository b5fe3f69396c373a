#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vell {

enum class MatchCase : bool { No, Yes };

/// 1-based position of the first occurrence of `pattern` inside the `count` characters
/// of `text` that begin at the 1-based `start`, or 0. Without MatchCase both sides are
/// compared upper-cased through the code page (one byte for one byte, so positions do
/// not move). An empty pattern never matches.
std::size_t FindTextFrom(std::string_view text, std::string_view pattern, std::size_t start,
                         std::size_t count, MatchCase matchCase);

/// Appends `text` to `out` with every occurrence of `pattern` replaced, scanning left to
/// right: matches never overlap and inserted text is never scanned again. Without
/// MatchCase only the ASCII letters a-z fold to A-Z. An empty pattern copies the text.
/// Returns the number of replacements.
std::size_t ReplaceAllInto(std::string& out, std::string_view text, std::string_view pattern,
                           std::string_view replacement, MatchCase matchCase);

/// `text` with every occurrence of `pattern` replaced, as ReplaceAllInto does.
std::string ReplaceAllIn(std::string_view text, std::string_view pattern,
                         std::string_view replacement, MatchCase matchCase);

}  // namespace vell
