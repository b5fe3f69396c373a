#pragma once

#include "text/TextControl.h"

namespace vell {

enum class IndentDirection { Indent, Unindent };

/// Block Indent and Block Unindent: every non-empty line touched by the selection (the
/// control's own lines; a selection ending at a line's very start leaves that line out)
/// gains `indentLength` spaces in front, or loses exactly that many leading spaces. The
/// selection is put back over the same text.
void BlockIndent(TextControl& control, IndentDirection direction, int indentLength);

}  // namespace vell
