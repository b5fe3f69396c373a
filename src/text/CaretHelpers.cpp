/*
 * Finds the caret's line and column and the word around it in a TextControl. GetCaretLineCol gives
 * the 1-based position that GetLineText and WordAt then use on one line's text, and TextAtCursor
 * chains them; HasTextAtCursor answers the same question by reading at most two characters.
 * Characters are tested byte by byte, so a byte at or above 0x80 is never an identifier character
 * but always a non-blank one.
 */
#include "text/CaretHelpers.h"

namespace vell {
namespace {

bool IsIdentifierChar(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsBlank(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsWordChar(unsigned char c, WordKind kind) {
    return kind == WordKind::Identifier ? IsIdentifierChar(c) : !IsBlank(c);
}

}  // namespace

LineCol GetCaretLineCol(const TextControl& control) {
    const std::size_t lineStart = control.LineStart(-1);
    const Selection sel = control.GetSelection();
    // The selection start is used when it lies at or after the start LineStart(-1) reports, else
    // its end, so the column is counted within that line.
    const std::size_t p = sel.start >= lineStart ? sel.start : sel.end;
    LineCol result;
    result.column = static_cast<int>(p - lineStart + 1);
    result.line = static_cast<int>(control.LineOfChar(p) + 1);
    // A caret exactly at the start of the line LineOfChar names, while lineStart says otherwise,
    // is reported on the line before it.
    if (p != lineStart && result.line > 1 &&
        control.LineStart(static_cast<long>(result.line - 1)) == p) {
        result.line -= 1;
    }
    return result;
}

std::string GetLineText(const TextControl& control, int line) {
    if (line < 1 || static_cast<std::size_t>(line) > control.LineCount())
        return {};
    return control.LineText(static_cast<std::size_t>(line - 1));
}

std::string WordAt(std::string_view text, int& column, WordKind kind) {
    // Positions are 1-based: at(1) is text[0].
    const auto at = [&](int pos) { return static_cast<unsigned char>(text[pos - 1]); };
    const int size = static_cast<int>(text.size());
    int end = column - 1;
    // For "foo bar" and column 6 the forward scan gives end 7 and the backward one start 5, so
    // column becomes 5 and "bar" is returned.
    for (int pos = column; pos >= 1 && pos <= size && IsWordChar(at(pos), kind); ++pos)
        end = pos;
    int start = column;
    for (int pos = column - 1; pos >= 1 && pos <= size && IsWordChar(at(pos), kind); --pos) {
        start = pos;
    }
    column = start;
    // With no word character at column or just before it, end stays column - 1 and start stays
    // column, so "" is returned and column is unchanged.
    if (end < start)
        return {};
    return std::string(text.substr(start - 1, end - start + 1));
}

std::string TextAtCursor(const TextControl& control, WordKind kind) {
    // A selection is returned as it stands, even across lines.
    if (control.SelLength() > 0)
        return control.SelText();
    const LineCol pos = GetCaretLineCol(control);
    int column = pos.column;
    return WordAt(GetLineText(control, pos.line), column, kind);
}

bool HasTextAtCursor(const TextControl& control, WordKind kind) {
    if (control.SelLength() > 0)
        return true;
    const LineCol pos = GetCaretLineCol(control);
    if (pos.line < 1 || static_cast<std::size_t>(pos.line) > control.LineCount())
        return false;
    // WordAt finds a word exactly when the character at the column or the one before it
    // is a word character. The line ends where the next one starts; a line break read
    // on the way is never a word character, so it needs no bound of its own.
    const std::size_t start = control.LineStart(pos.line - 1);
    const std::size_t end = control.LineStart(pos.line);
    const auto wordCharAt = [&](int column) {
        if (column < 1)
            return false;
        const std::size_t index = start + static_cast<std::size_t>(column - 1);
        if (index >= end)
            return false;
        // Only the character at `index` is read, so a huge line costs no more than a short one.
        const std::string ch = control.TextRange(index, 1);
        return !ch.empty() && IsWordChar(static_cast<unsigned char>(ch[0]), kind);
    };
    return wordCharAt(pos.column) || wordCharAt(pos.column - 1);
}

}  // namespace vell
