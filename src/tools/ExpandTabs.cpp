#include "tools/ExpandTabs.h"

#include <algorithm>

#include "text/TabExpansion.h"
#include "tools/WholeLinePass.h"

namespace vell {

std::string ExpandTabsInLines(std::string_view text, int tabSize) {
    // Few lines hold a tab: the text between them is copied in whole runs and only the
    // lines with tabs are rebuilt. Breaks are left as they are (the control makes every
    // one CR LF when the result is written back).
    constexpr std::string_view kBreaks = "\r\n";
    std::string out;
    out.reserve(text.size() + text.size() / 8 + 2);
    std::size_t copied = 0;
    for (std::size_t tab = text.find('\t'); tab != std::string_view::npos;
         tab = text.find('\t', copied)) {
        const std::size_t lastBreak = text.find_last_of(kBreaks, tab);
        const std::size_t lineStart = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
        const std::size_t lineEnd = std::min(text.find_first_of(kBreaks, tab), text.size());
        out.append(text.substr(copied, lineStart - copied));
        out.append(ExpandTabsAsSpaces(text.substr(lineStart, lineEnd - lineStart), tabSize));
        copied = lineEnd;
    }
    out.append(text.substr(copied));
    if (!text.empty() && text.back() != '\n' && text.back() != '\r')
        out.append(kBreaks);
    return out;
}

void ExpandTabs(TextControl& control, int tabSize) {
    WholeLinePass(
        control, [tabSize](std::string_view source) { return ExpandTabsInLines(source, tabSize); });
}

}  // namespace vell
