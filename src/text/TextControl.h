#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/Alignment.h"

namespace vell {

enum class ScrollBarMode { None, Horizontal, Vertical, Both };

struct Selection {
    std::size_t start = 0;  ///< lower end, the caret when nothing is selected
    std::size_t end = 0;    ///< upper end, start <= end
};

/// The operations the program needs of a page's multi-line text control.
///
/// Index model: the text is a sequence of code-page bytes. A hard line break is the two
/// characters CR LF and counts two in every index and length. With word wrap on, lines
/// are visual lines: every displayed segment of a wrapped hard line is a line of its own
/// and a soft break adds no characters. Lines and indexes are 0-based.
class TextControl {
public:
    virtual ~TextControl() = default;

    // Selection. Setting SelStart removes the selection; setting SelLength keeps the
    // start, moves the end and scrolls the caret into view.
    virtual std::size_t SelStart() const = 0;
    virtual void SetSelStart(std::size_t index) = 0;
    virtual std::size_t SelLength() const = 0;
    virtual void SetSelLength(std::size_t length) = 0;
    virtual Selection GetSelection() const = 0;
    /// Where the caret is: one end of the selection.
    virtual std::size_t CaretPos() const = 0;
    virtual std::string SelText() const = 0;
    /// Replaces the selection (inserts at the caret when it is empty); the caret ends
    /// after the new text. Undoable.
    virtual void ReplaceSelection(std::string_view text) = 0;
    /// Deletes the selection; undoable.
    virtual void ClearSelection() = 0;
    virtual void SelectAll() = 0;

    // Whole text.
    virtual std::string Text() const = 0;
    /// Normalises breaks to CR LF; when the result equals the current text nothing
    /// happens, else the text is replaced, Modified and the undo history are cleared,
    /// the caret goes to the start and the change event runs.
    virtual void SetText(std::string_view text) = 0;
    /// Replaces the whole text as one undoable change (what stayed the same at either
    /// end is not recorded); the caret goes to the start. Modified is set when the text
    /// changed; an equal text changes nothing.
    virtual void ChangeText(std::string_view text) = 0;
    virtual std::size_t TextLength() const = 0;
    /// `length` characters from `start`, clipped to the text.
    virtual std::string TextRange(std::size_t start, std::size_t length) const = 0;

    // Lines (visual lines under word wrap).
    /// Number of lines, not counting a last line that is empty.
    virtual std::size_t LineCount() const = 0;
    virtual std::string LineText(std::size_t line) const = 0;
    /// Replaces the characters of a line (not its break); undoable.
    virtual void SetLineText(std::size_t line, std::string_view text) = 0;
    virtual std::size_t LineOfChar(std::size_t index) const = 0;
    /// First index of a line; -1 means the line that holds the caret.
    virtual std::size_t LineStart(long line) const = 0;
    virtual void ScrollCaretIntoView() = 0;

    virtual bool Modified() const = 0;
    virtual void SetModified(bool modified) = 0;
    virtual bool CanUndo() const = 0;
    /// Steps back one change, restoring the text and the selection before it. Modified
    /// is clear exactly when the text is back at its saved state.
    virtual void Undo() = 0;
    virtual bool CanRedo() const = 0;
    /// Steps forward one undone change; a new change drops the steps to redo.
    virtual void Redo() = 0;
    /// Edits until the matching EndUndoStep are one step (calls nest). Undo and Redo
    /// do nothing meanwhile.
    virtual void BeginUndoStep() = 0;
    virtual void EndUndoStep() = 0;

    virtual void CutToClipboard() = 0;
    virtual void CopyToClipboard() = 0;
    virtual void PasteFromClipboard() = 0;

    /// Suspend and resume repainting; calls nest and the outermost EndUpdate repaints.
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    /// Largest number of characters the user may enter; 0 = as many as the control holds.
    virtual void SetTextLimit(std::size_t limit) = 0;

    virtual bool WordWrap() const = 0;
    virtual void SetWordWrap(bool wrap) = 0;
    virtual TAlignment Alignment() const = 0;
    virtual void SetAlignment(TAlignment alignment) = 0;
    virtual ScrollBarMode ScrollBars() const = 0;
    virtual void SetScrollBars(ScrollBarMode mode) = 0;
    /// Uniform tab stops every `pixels`.
    virtual void SetTabStopWidth(int pixels) = 0;
    virtual int TabStopWidth() const = 0;
};

}  // namespace vell
