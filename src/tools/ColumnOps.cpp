/*
 * Cuts, copies, deletes or pastes a fixed-width column block across every line of the document.
 * SplitColumnBlock and PasteColumnBlock work on plain text and end every line they write with CR
 * LF. ExtractColumns and PasteColumns read the control's whole text and pass it to them. They
 * write the result back with ChangeText inside one undo step and one BeginUpdate/EndUpdate pair,
 * then put the caret back at its remembered line and column.
 */
#include "tools/ColumnOps.h"

#include <algorithm>

#include "base/ScopeGuard.h"
#include "text/CaretHelpers.h"
#include "text/LineBreaks.h"
#include "text/UndoStepScope.h"
#include "tools/LineScan.h"

namespace vell {
namespace {

constexpr std::string_view kBreak = "\r\n";

/// Puts the caret, unselected, at a remembered column and line when the document still
/// has that line; never past the end of the line.
void RestoreCaret(TextControl& control, const LineCol& caret) {
    // Line and column are 1-based; a remembered line past the new line count returns without
    // placing the caret.
    if (caret.line < 1 || control.LineCount() < static_cast<std::size_t>(caret.line))
        return;
    const auto line = static_cast<std::size_t>(caret.line - 1);
    const std::size_t start = control.LineStart(static_cast<long>(line));
    // The column is clamped to the line's length: a caret at column 40 on a line now 12 characters
    // long lands at its end.
    const std::size_t offset = std::min(static_cast<std::size_t>(std::max(caret.column - 1, 0)),
                                        control.LineText(line).size());
    control.SetSelStart(start + offset);
}

// Column 1, or 0, leaves no characters to the left of the block.
std::size_t LeftWidth(std::size_t column) {
    return column > 0 ? column - 1 : 0;
}

}  // namespace

ColumnSplit SplitColumnBlock(std::string_view text, std::size_t column, std::size_t width,
                             ColumnMode mode) {
    const std::size_t left = LeftWidth(column);
    const bool keepBlock = mode != ColumnMode::Delete;
    const bool keepRest = mode != ColumnMode::Copy;
    ColumnSplit out;
    if (keepRest)
        out.text.reserve(text.size() + text.size() / 16 + kBreak.size());
    ForEachLine(text, [&](std::string_view line) {
        // A line shorter than the block's first column keeps everything on the left.
        const std::size_t middleStart = line.size() <= left ? line.size() : left;
        // substr clamps the width to what the line holds, so middle.size(), not width, decides
        // where the rest resumes. With column 3 and width 4, 'abcdefgh' gives 'cdef' and keeps
        // 'abgh'.
        const std::string_view middle = line.substr(middleStart, width);
        if (keepBlock) {
            out.clipboard.append(middle);
            out.clipboard.append(kBreak);
        }
        if (keepRest) {
            out.text.append(line.substr(0, middleStart));
            out.text.append(line.substr(middleStart + middle.size()));
            out.text.append(kBreak);
        }
    });
    return out;
}

std::optional<std::string> PasteColumnBlock(std::string_view text, std::string_view clipboardText,
                                            std::size_t column, std::size_t width) {
    const std::vector<std::string_view> pieces = SplitLines(clipboardText);
    std::size_t widest = 0;
    for (std::string_view piece : pieces)
        widest = std::max(widest, piece.size());
    if (widest == 0)
        return std::nullopt;

    const std::size_t left = LeftWidth(column);
    std::string out;
    out.reserve(text.size() + (pieces.size() + text.size() / 16) * (widest + 2));
    std::size_t index = 0;
    const auto emit = [&](std::string_view line) {
        const std::string_view piece = index < pieces.size() ? pieces[index] : std::string_view();
        ++index;
        out.append(line.substr(0, left));
        // A line shorter than the left part is padded with spaces so the piece lands in its
        // column: column 5 on 'ab' gives 'ab' and two spaces before the piece.
        if (line.size() < left)
            out.append(left - line.size(), ' ');
        out.append(piece);
        // Each piece is padded to the widest clipboard line so the text after the block stays
        // aligned; only lines reaching past left plus width keep a tail.
        out.append(widest - piece.size(), ' ');
        if (line.size() > left + width)
            out.append(line.substr(left + width));
        out.append(kBreak);
    };
    ForEachLine(text, emit);
    // Clipboard lines beyond the text's last line become new lines: spaces up to the column, then
    // the piece and its padding.
    while (index < pieces.size())
        emit({});
    return out;
}

void ExtractColumns(TextControl& control, Clipboard& clipboard, int column, ColumnMode mode,
                    std::size_t width) {
    // The caret is saved as line and column before the rewrite, because a character index would
    // point elsewhere once each line loses its block.
    const LineCol caret = GetCaretLineCol(control);
    UndoStepScope oneStep(control);
    control.BeginUpdate();
    ScopeGuard update([&control] { control.EndUpdate(); });
    const ColumnSplit split = SplitColumnBlock(
        control.Text(), static_cast<std::size_t>(std::max(column, 1)), width, mode);
    if (mode != ColumnMode::Delete)
        clipboard.SetText(split.clipboard);
    if (mode != ColumnMode::Copy)
        control.ChangeText(split.text);
    RestoreCaret(control, caret);
    update.Run();
    if (mode != ColumnMode::Copy)
        control.SetModified(true);
    control.ScrollCaretIntoView();
}

void PasteColumns(TextControl& control, const Clipboard& clipboard, int column, std::size_t width) {
    if (!clipboard.HasText())
        return;
    const LineCol caret = GetCaretLineCol(control);
    // Paste is only offered with word wrap off, where the control's lines are the hard
    // lines of its text; one Text() read beats a LineText call per line.
    std::optional<std::string> result = PasteColumnBlock(
        control.Text(), clipboard.GetText(), static_cast<std::size_t>(std::max(column, 1)), width);
    if (!result)
        return;
    UndoStepScope oneStep(control);
    control.BeginUpdate();
    ScopeGuard update([&control] { control.EndUpdate(); });
    control.ChangeText(*result);
    RestoreCaret(control, caret);
    update.Run();
    control.SetModified(true);
    control.ScrollCaretIntoView();
}

bool SelectionInOneLine(const TextControl& control) {
    const Selection sel = control.GetSelection();
    return sel.start == sel.end || control.LineOfChar(sel.start) == control.LineOfChar(sel.end);
}

}  // namespace vell
