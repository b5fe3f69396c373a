/*
 * Reports the caret line and last line of a text control and jumps the caret to a line clamped to
 * that range.
 */
#include "tools/GoToLine.h"

#include <algorithm>

#include "text/CaretHelpers.h"

namespace vell {

GoToLineRange GetGoToLineRange(const TextControl& memo) {
    // LineOfChar gives a 0-based line, so one is added to make last 1-based like current.
    return {GetCaretLineCol(memo).line, static_cast<int>(memo.LineOfChar(memo.TextLength())) + 1};
}

void GoToLine(TextControl& memo, int line) {
    const int last = GetGoToLineRange(memo).last;
    line = std::clamp(line, 1, last);
    memo.SetSelStart(memo.LineStart(line - 1));
    memo.SetSelLength(0);
    memo.ScrollCaretIntoView();
}

}  // namespace vell
