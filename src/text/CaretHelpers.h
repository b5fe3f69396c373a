#pragma once

#include <string>
#include <string_view>

#include "text/TextControl.h"

namespace vell {

struct LineCol {
    int column = 1;  ///< 1-based
    int line = 1;    ///< 1-based
};

/// 1-based column and line of the caret. A tab counts as one column; with word wrap
/// on, a caret at the end of a wrapped segment reports the segment it is shown on.
LineCol GetCaretLineCol(const TextControl& control);

/// Line `line` (1-based), or "" when out of range.
std::string GetLineText(const TextControl& control, int line);

enum class WordKind { Identifier, NonBlank };

/// The word containing the character at `column` (1-based) or ending just before it;
/// `column` moves to the word's first character. Identifier words are ASCII letters,
/// digits and '_'; non-blank words are runs of anything but whitespace.
std::string WordAt(std::string_view text, int& column, WordKind kind);

/// The selection when there is one, else the word at the caret.
std::string TextAtCursor(const TextControl& control, WordKind kind);

/// Whether TextAtCursor would be non-empty, read without copying the selection or the
/// line: it is asked at every key, and either may be huge.
bool HasTextAtCursor(const TextControl& control, WordKind kind);

}  // namespace vell
