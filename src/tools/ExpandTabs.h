#pragma once

#include <string>
#include <string_view>

#include "text/TextControl.h"

namespace vell {

/// Every line of `text` with its tabs turned into spaces up to the next multiple of
/// `tabSize`, counted from the line's start. The breaks stay as they are; a last line
/// without one gains CR LF.
std::string ExpandTabsInLines(std::string_view text, int tabSize);

/// Expand Tabs over the selection or the whole text. The page's tab size is not touched.
void ExpandTabs(TextControl& control, int tabSize);

}  // namespace vell
