#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vell {

/// Every CR LF, lone CR and lone LF becomes one CR LF.
std::string NormalizeLineBreaks(std::string_view text);
/// The same, appended to `out` without a copy in between.
void AppendNormalizedLineBreaks(std::string_view text, std::string& out);

/// True when every break of `text` is already CR LF (no lone CR or LF).
bool HasOnlyCrLfBreaks(std::string_view text);

/// The lines of a text whose breaks may be CR LF, lone CR or lone LF. A final break
/// starts no line: "" gives none, "a\r\n" gives one, "\r\n" gives one empty line.
std::vector<std::string_view> SplitLines(std::string_view text);

/// The lines joined with CR LF between them (no break after the last).
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace vell
