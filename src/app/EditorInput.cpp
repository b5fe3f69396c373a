/*
 * Keyboard and mouse helpers for a page's text control. SelectCharToOverwrite and TypeTabAsSpaces
 * adjust the selection before typed text replaces it. DoubleClickSelection keeps the caret
 * position from a press and reselects the word there through SelectWordAt, once on the double
 * click and again on the release that follows; pending_ links those calls.
 */
#include "app/EditorInput.h"

#include <algorithm>
#include <string>

namespace vell {

void SelectCharToOverwrite(TextControl& page, bool insertMode) {
    if (insertMode || page.SelLength() > 0)
        return;
    const std::string next = page.TextRange(page.SelStart(), 1);
    // An empty range is the end of the text, and "\r" starts a CR LF break; neither gets selected.
    if (!next.empty() && next != "\r")
        page.SetSelLength(1);
}

bool TypeTabAsSpaces(TextControl& page, int tabSize, bool insertMode) {
    if (tabSize <= 0)
        return false;
    if (!insertMode)
        page.SetSelStart(page.GetSelection().start);  // drop what overwrite selected
    const LineCol at = GetCaretLineCol(page);
    // Columns are 1-based with stops every tabSize columns: tabSize 4 at column 6 gives 4 - 5 % 4
    // = 3 spaces, reaching column 9.
    const int spaces = tabSize - (at.column - 1) % tabSize;
    if (!insertMode) {
        // Counts the characters from the caret to the end of the line. Clamping this to [0,
        // spaces] keeps the line break out of the replaced range.
        const int rest = static_cast<int>(GetLineText(page, at.line).size()) - at.column + 1;
        page.SetSelLength(static_cast<std::size_t>(std::clamp(rest, 0, spaces)));
    }
    page.ReplaceSelection(std::string(static_cast<std::size_t>(spaces), ' '));
    return true;
}

void SelectWordAt(TextControl& page, LineCol at) {
    const std::string text = GetLineText(page, at.line);
    int column = at.column;
    const std::string word = WordAt(text, column, WordKind::Identifier);
    // at.line is 1-based, which is why one is subtracted. The word's selection then starts from
    // the column that WordAt leaves.
    const std::size_t start = page.LineStart(at.line - 1);
    if (word.empty()) {
        page.SetSelStart(start);
        page.SetSelLength(text.size());
    } else {
        page.SetSelStart(start + static_cast<std::size_t>(column - 1));
        page.SetSelLength(word.size());
    }
}

void DoubleClickSelection::MouseDown(const TextControl& page) {
    // The press that follows a double click must not move the word.
    if (!pending_)
        mouseDownPos_ = GetCaretLineCol(page);
}

void DoubleClickSelection::DoubleClick(TextControl& page) {
    pending_ = true;
    SelectWordAt(page, mouseDownPos_);
}

void DoubleClickSelection::MouseUp(TextControl& page) {
    if (!pending_)
        return;
    pending_ = false;
    // Selecting again here undoes the caret move and selection that the control made on the final
    // release.
    SelectWordAt(page, mouseDownPos_);
}

}  // namespace vell
