#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vell {

/// The pieces of `text` between separators: always one more than there are separators.
std::vector<std::string> TokenizeString(std::string_view text, char separator);

/// `source` with every non-overlapping occurrence of `find` replaced, left to right;
/// replaced text is not searched again and an empty `find` replaces nothing.
std::string ReplaceSubString(std::string_view find, std::string_view replace,
                             std::string_view source);

/// `text` up to and including its last character of code 32 or less; whole when it has
/// none.
std::string StripBackToWhiteSpace(std::string_view text);

/// A number in general form: the shortest text with at most 15 significant digits,
/// scientific only for very large or very small magnitudes.
std::string FloatToGeneralText(double value, char decimalSeparator);

/// Reads a decimal number with the given separator, blanks around it allowed; nothing
/// when the text is not a number.
std::optional<double> ParseFloatText(std::string_view text, char decimalSeparator);

/// `text` without leading and trailing characters of code 32 or less.
std::string TrimControls(std::string_view text);

/// The file-name part of a path (after the last '/').
std::string FileNamePart(std::string_view path);

}  // namespace vell
