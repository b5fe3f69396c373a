#pragma once

#include "text/TextControl.h"

namespace vell {

/// Turns word wrap over: scroll bars vertical only while wrapping, the tab stops set
/// again, the caret back at the start of the former selection (which is dropped) and
/// scrolled into view. Returns the new state.
bool ToggleWordWrap(TextControl& memo, int tabStopPixels);

}  // namespace vell
