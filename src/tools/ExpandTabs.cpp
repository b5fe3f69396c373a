#include "tools/ExpandTabs.h"

#include "text/TabExpansion.h"
#include "tools/LineScan.h"
#include "tools/WholeLinePass.h"

namespace vell {

std::string ExpandTabsInLines(std::string_view text, int tabSize) {
    std::string out;
    out.reserve(text.size() + text.size() / 8 + 2);
    ForEachLine(text, [&](std::string_view line) {
        // Most lines hold no tab; copying them whole keeps the pass at memory speed.
        if (line.find('\t') == std::string_view::npos)
            out.append(line);
        else
            out.append(ExpandTabsAsSpaces(line, tabSize));
        out.append("\r\n");
    });
    return out;
}

void ExpandTabs(TextControl& control, int tabSize) {
    WholeLinePass(
        control, [tabSize](std::string_view source) { return ExpandTabsInLines(source, tabSize); });
}

}  // namespace vell
