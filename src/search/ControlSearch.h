#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "search/TextSearch.h"

namespace vell {

class TextControl;

/// 0-based index of the first occurrence of `pattern` in the control's text at or after
/// `from`, compared as FindTextFrom does; nothing for an empty pattern.
///
/// The text is fetched in growing chunks that overlap by the pattern's length - 1, so a
/// match near the caret is found without copying the whole of a large text.
std::optional<std::size_t> FindInControl(const TextControl& control, std::string_view pattern,
                                         std::size_t from, MatchCase matchCase);

}  // namespace vell
