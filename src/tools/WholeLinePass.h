#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "text/TextControl.h"

namespace vell {

/// Builds a new text from a source text; the result holds every line followed by CR LF.
using LinesTransform = std::function<std::string(std::string_view source)>;

/// The pass shared by Trim, Expand Tabs and Sort: the selection when there is one, else
/// the whole text, goes through `transform` once and is written back as one undoable
/// step (an identical whole text is left alone). Modified is set either way.
void WholeLinePass(TextControl& control, const LinesTransform& transform);

}  // namespace vell
