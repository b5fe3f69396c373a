#include "tools/ExpandTabs.h"

#include "text/TabExpansion.h"
#include "tools/WholeLinePass.h"

namespace vell {
namespace {

bool IsBreak(char c) {
    return c == '\r' || c == '\n';
}

}  // namespace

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
        std::size_t lineStart = tab;
        while (lineStart > copied && !IsBreak(text[lineStart - 1]))
            --lineStart;
        std::size_t lineEnd = tab;
        while (lineEnd < text.size() && !IsBreak(text[lineEnd]))
            ++lineEnd;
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
