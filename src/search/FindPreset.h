#pragma once

#include <string>

#include "search/FindOptions.h"

namespace vell {

class TextControl;

/// What the find box shows when the dialog opens: with FindTextAtCursor the selection,
/// or else the identifier at the caret (even when that is empty); otherwise the stored
/// find text.
std::string PresetFindText(const FindOptions& options, const TextControl& control);

}  // namespace vell
