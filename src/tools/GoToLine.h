#pragma once

#include "text/TextControl.h"

namespace vell {

struct GoToLineRange {
    int current = 1;  ///< the caret's line, 1-based
    int last = 1;     ///< the line holding the end of the text
};

/// Lines are the control's visual lines. A text ending in a line break has the empty
/// line after it as its last.
GoToLineRange GetGoToLineRange(const TextControl& memo);

/// Puts the caret, nothing selected, at the start of `line` (1-based, clamped to the
/// text's lines) and scrolls it into view.
void GoToLine(TextControl& memo, int line);

}  // namespace vell
