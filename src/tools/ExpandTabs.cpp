#include "tools/ExpandTabs.h"

#include <algorithm>

#include "text/LineBreaks.h"
#include "text/TabExpansion.h"
#include "tools/LineScan.h"
#include "tools/WholeLinePass.h"

namespace vell {

namespace {

std::string ExpandLineByLine(std::string_view text, int tabSize) {
    std::string out;
    out.reserve(text.size() + text.size() / 8 + 2);
    ForEachLine(text, [&](std::string_view line) {
        if (line.find('\t') == std::string_view::npos)
            out.append(line);
        else
            out.append(ExpandTabsAsSpaces(line, tabSize));
        out.append("\r\n");
    });
    return out;
}

}  // namespace

std::string ExpandTabsInLines(std::string_view text, int tabSize) {
    if (!HasOnlyCrLfBreaks(text))
        return ExpandLineByLine(text, tabSize);
    // The control's text has CR LF breaks only, so the lines need no rebuilding: copy the
    // runs between tabs whole and widen each tab by the rule of ExpandTabsAsSpaces,
    // counted from the start of the output line.
    const std::size_t size = static_cast<std::size_t>(std::max(tabSize, 1));
    std::string out;
    out.reserve(text.size() + text.size() / 8 + 2);
    std::size_t pos = 0;
    std::size_t outLineStart = 0;
    for (;;) {
        const std::size_t tab = text.find('\t', pos);
        const std::string_view run =
            text.substr(pos, (tab == std::string_view::npos ? text.size() : tab) - pos);
        const std::size_t lastBreak = run.rfind('\n');
        if (lastBreak != std::string_view::npos)
            outLineStart = out.size() + lastBreak + 1;
        out.append(run);
        if (tab == std::string_view::npos)
            break;
        out.append(size - (out.size() - outLineStart) % size, ' ');
        pos = tab + 1;
    }
    if (!text.empty() && !text.ends_with("\r\n"))
        out.append("\r\n");
    return out;
}

void ExpandTabs(TextControl& control, int tabSize) {
    WholeLinePass(
        control, [tabSize](std::string_view source) { return ExpandTabsInLines(source, tabSize); });
}

}  // namespace vell
