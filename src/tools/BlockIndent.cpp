#include "tools/BlockIndent.h"

#include <algorithm>
#include <string>

#include "base/ScopeGuard.h"
#include "text/TabExpansion.h"
#include "text/UndoStepScope.h"

namespace vell {

void BlockIndent(TextControl& control, IndentDirection direction, int indentLength) {
    const bool indent = direction == IndentDirection::Indent;
    const std::string spaces = GenSpace(std::max(indentLength, 1));
    const auto k = static_cast<long long>(spaces.size());

    UndoStepScope oneStep(control);
    control.BeginUpdate();
    ScopeGuard update([&control] { control.EndUpdate(); });
    const auto s0 = static_cast<long long>(control.SelStart());
    const auto n0 = static_cast<long long>(control.SelLength());
    const Selection sel = control.GetSelection();
    const std::size_t first = control.LineOfChar(sel.start);
    std::size_t last = control.LineOfChar(sel.end);
    if (last != first && control.LineStart(static_cast<long>(last)) == sel.end)
        --last;

    long long changed = 0;
    bool firstChanged = false;
    for (std::size_t line = first; line <= last; ++line) {
        const std::string text = control.LineText(line);
        if (text.empty())
            continue;
        if (indent) {
            control.SetLineText(line, spaces + text);
        } else {
            if (text.compare(0, spaces.size(), spaces) != 0)
                continue;
            control.SetLineText(line, std::string_view(text).substr(spaces.size()));
        }
        ++changed;
        firstChanged = firstChanged || line == first;
    }
    control.SetModified(true);
    update.Run();

    // The first line's shift moves the start; the other changed lines grow or shrink the
    // length. A first line left alone (empty, or not starting with the indent) shifts
    // nothing, or the start would drift into the next line.
    const long long step = indent ? k : -k;
    const long long shift = firstChanged ? step : 0;
    const long long growth = (changed - (firstChanged ? 1 : 0)) * step;
    const auto lineStart = static_cast<long long>(control.LineStart(static_cast<long>(first)));
    const long long d = lineStart - shift - s0;
    const long long start = d <= 0 ? s0 + shift : lineStart;
    long long length = (d <= 0 || n0 < d) ? n0 + growth : n0 + growth - d;
    // A selection ending inside a removed indent would otherwise end before it starts.
    const auto textLength = static_cast<long long>(control.TextLength());
    length = std::clamp(length, 0LL, std::max(textLength - start, 0LL));
    control.SetSelStart(static_cast<std::size_t>(start));
    control.SetSelLength(static_cast<std::size_t>(length));
}

}  // namespace vell
