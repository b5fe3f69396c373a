/*
 * Splits a text into lines, sorts the non-empty ones in the locale's case-blind order and rebuilds
 * the text with the empty lines first, as a whole-line pass over a text control.
 */
#include "tools/SortLines.h"

#include <vector>

#include "tools/LineScan.h"
#include "tools/WholeLinePass.h"

namespace vell {

std::string SortTextLines(std::string_view text, const LocaleServices& locale) {
    std::vector<std::string_view> lines;
    std::size_t emptyLines = 0;
    ForEachLine(text, [&](std::string_view line) {
        if (line.empty())
            ++emptyLines;
        else
            lines.push_back(line);
    });
    // Empty lines lead whatever the collation thinks of them, so only the rest is sorted.
    locale.SortTextIgnoreCase(lines);

    // Each line gets two extra bytes for its CR LF, so the output is allocated once; e.g. lines
    // "b" and "a" plus one empty line reserve 2 + 3 + 3 = 8.
    std::size_t size = emptyLines * 2;
    for (std::string_view line : lines)
        size += line.size() + 2;
    std::string out;
    out.reserve(size);
    for (std::size_t i = 0; i < emptyLines; ++i)
        out.append("\r\n");
    for (std::string_view line : lines) {
        out.append(line);
        out.append("\r\n");
    }
    return out;
}

void SortLines(TextControl& control, const LocaleServices& locale) {
    WholeLinePass(control,
                  [&locale](std::string_view source) { return SortTextLines(source, locale); });
}

}  // namespace vell
