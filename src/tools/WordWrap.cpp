/*
 * Switches a text control's word wrap and resets the scroll bars, tab stops and caret to suit the
 * new mode.
 */
#include "tools/WordWrap.h"

namespace vell {

bool ToggleWordWrap(TextControl& memo, int tabStopPixels) {
    const std::size_t start = memo.SelStart();
    const bool wrap = !memo.WordWrap();
    memo.SetWordWrap(wrap);
    memo.SetScrollBars(wrap ? ScrollBarMode::Vertical : ScrollBarMode::Both);
    memo.SetTabStopWidth(tabStopPixels);
    memo.SetSelStart(start);
    memo.ScrollCaretIntoView();
    return wrap;
}

}  // namespace vell
