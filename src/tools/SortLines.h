#pragma once

#include <string>
#include <string_view>

#include "platform/LocaleServices.h"
#include "text/TextControl.h"

namespace vell {

/// The lines of `text` in ascending order of the locale's case-blind comparison, empty
/// lines first, duplicates kept; each line followed by CR LF. Equal lines keep no
/// particular order among themselves.
std::string SortTextLines(std::string_view text, const LocaleServices& locale);

/// Sort over the selection or the whole text.
void SortLines(TextControl& control, const LocaleServices& locale);

}  // namespace vell
