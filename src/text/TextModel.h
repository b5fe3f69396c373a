#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "text/EditHistory.h"
#include "text/TextControl.h"

namespace vell {

class Clipboard;

/// Told by the model when the view has work to do.
class TextModelObserver {
public:
    virtual ~TextModelObserver() = default;
    /// The text changed (the control's change event).
    virtual void TextChanged() = 0;
    /// Selection or caret moved without a text change.
    virtual void SelectionChanged() = 0;
    /// Something visible changed: repaint unless updates are suspended.
    virtual void RepaintRequested() = 0;
    virtual void ScrollCaretRequested() = 0;
};

/// Told of every change of the text as it happens, for a journal kept beside it.
class TextEditListener {
public:
    virtual ~TextEditListener() = default;
    /// `removed` characters at `pos` are about to be replaced by `inserted` (in pieces).
    virtual void TextReplacing(std::size_t pos, std::size_t removed,
                               const std::vector<std::string_view>& inserted) = 0;
    /// The whole text was written (loaded or set): no edit leads to it.
    virtual void TextRewritten() = 0;
};

/// Pixel width of each of the 256 code-page characters in the display font.
using AdvanceTable = std::array<int, 256>;

/// The document text and the state of one text control, without any toolkit.
///
/// The text is kept in blocks of whole hard lines (each hard break stored as CR LF, so
/// an index needs no mapping). Blocks know their character and line counts, and a
/// Fenwick tree over the blocks makes index <-> line look-ups logarithmic; an edit
/// touches one block. Under word wrap the model computes break positions itself from
/// an advance table, the wrap width and the tab stops, caches the number of visual lines
/// per hard line and sums them per block in a second tree, so visual line numbers stay
/// cheap on huge texts.
class TextModel final : public TextControl {
public:
    /// Lines per block after a load or a split; a block is split when it grows past twice
    /// this. Small enough that rescanning a block on an edit is cheap, large enough that
    /// the block trees stay small.
    static constexpr std::size_t kDefaultBlockLines = 64;

    /// `blockLines` (at least 1) exists so that tests can make every edit cross blocks.
    explicit TextModel(std::size_t blockLines = kDefaultBlockLines);
    ~TextModel() override;
    TextModel(const TextModel&) = delete;
    TextModel& operator=(const TextModel&) = delete;

    void SetObserver(TextModelObserver* observer) { observer_ = observer; }
    void SetClipboard(Clipboard* clipboard) { clipboard_ = clipboard; }
    Clipboard* GetClipboard() const { return clipboard_; }
    void SetEditListener(TextEditListener* listener) { editListener_ = listener; }

    // --- TextControl ---
    std::size_t SelStart() const override;
    void SetSelStart(std::size_t index) override;
    std::size_t SelLength() const override;
    void SetSelLength(std::size_t length) override;
    Selection GetSelection() const override;
    std::size_t CaretPos() const override { return caret_; }
    std::string SelText() const override;
    void ReplaceSelection(std::string_view text) override;
    void ClearSelection() override;
    void SelectAll() override;
    std::string Text() const override;
    void SetText(std::string_view text) override;
    std::size_t TextLength() const override { return length_; }
    std::string TextRange(std::size_t start, std::size_t length) const override;
    std::size_t LineCount() const override;
    std::string LineText(std::size_t line) const override;
    void SetLineText(std::size_t line, std::string_view text) override;
    std::size_t LineOfChar(std::size_t index) const override;
    std::size_t LineStart(long line) const override;
    void ScrollCaretIntoView() override;
    bool Modified() const override { return modified_; }
    void SetModified(bool modified) override;
    bool CanUndo() const override { return history_.CanUndo(); }
    void Undo() override;
    bool CanRedo() const override { return history_.CanRedo(); }
    void Redo() override;
    void BeginUndoStep() override;
    void EndUndoStep() override;
    void ChangeText(std::string_view text) override;
    void CutToClipboard() override;
    void CopyToClipboard() override;
    void PasteFromClipboard() override;
    void BeginUpdate() override;
    void EndUpdate() override;
    void SetTextLimit(std::size_t limit) override;
    bool WordWrap() const override { return wordWrap_; }
    void SetWordWrap(bool wrap) override;
    TAlignment Alignment() const override { return alignment_; }
    void SetAlignment(TAlignment alignment) override;
    ScrollBarMode ScrollBars() const override { return scrollBars_; }
    void SetScrollBars(ScrollBarMode mode) override;
    void SetTabStopWidth(int pixels) override;
    int TabStopWidth() const override { return tabWidth_; }

    /// Replaces the whole text as SetText does (without the equality check), reading it
    /// in chunks from `read` (which fills the buffer and returns the count, 0 at the end),
    /// so that a large file is never held twice.
    void LoadText(const std::function<std::size_t(char*, std::size_t)>& read);
    /// Hands the whole text to `visit` in the pieces it is held in, in order, without
    /// copying it (writing a file converts from these).
    void ForEachPiece(const std::function<void(std::string_view)>& visit) const;

    // --- Editing as the user does it: undoable, sets Modified, keeps the text limit ---
    /// Replaces the selection by `text` (any break form) as typing or pasting does.
    /// Returns false when the text limit left no room.
    bool TypeText(std::string_view text);
    /// Backspace / Delete: removes the selection, else the character (a whole CR LF)
    /// before or after the caret; `word` removes to the previous word start instead.
    void DeleteBackward(bool word = false);
    void DeleteForward();
    /// Selection with a direction: the anchor stays, the caret moves. `atSegmentEnd`
    /// shows a caret that sits at a wrap point at the end of the earlier segment (End
    /// key, click past a segment's end) instead of the start of the next.
    void SetSelection(std::size_t anchor, std::size_t caret, bool atSegmentEnd = false);
    std::size_t Anchor() const { return anchor_; }
    /// Ends the run of typed characters that later typing would join (a pause in typing).
    void EndTypingRun() { typingRun_ = false; }
    const EditHistory& History() const { return history_; }
    /// The least memory the history may keep whatever the text's size (tests lower it).
    void SetHistoryFloor(std::size_t bytes) { history_.SetFloor(bytes); }
    bool UpdatesSuspended() const { return updateCount_ > 0; }
    std::size_t TextLimit() const { return limit_; }

    // --- Geometry for the view: visual lines, x positions in pixels ---
    void SetAdvances(const AdvanceTable& advances);
    const AdvanceTable& Advances() const { return advances_; }
    /// Width available to a visual line when wrapping; <= 0 wraps nothing.
    void SetWrapWidth(int pixels);
    int WrapWidth() const { return wrapWidth_; }
    /// Width of character `c` drawn at `x` pixels from its visual line's start (a tab
    /// reaches the next stop; with no stops it is as wide as a space).
    int AdvanceAt(unsigned char c, long x) const;
    /// Visual lines including a last empty one (what the view paints).
    std::size_t VisualLineCount() const;
    /// Pixel width of a visual line's text, tabs expanded.
    int LineWidth(std::size_t line) const;
    /// x of `index` within its visual line (0 at the line's start, tabs expanded).
    int XOfIndex(std::size_t line, std::size_t index) const;
    /// The index in a visual line nearest to x; never inside a CR LF pair.
    std::size_t IndexAtX(std::size_t line, int x) const;
    /// The visual line on which the caret is shown (the earlier segment when the caret
    /// sits at a wrap point it was put at from the end of that segment).
    std::size_t CaretLine() const;
    /// Index where the hard line holding `index` ends (before its CR LF).
    std::size_t HardLineEnd(std::size_t index) const;
    std::size_t HardLineStartOf(std::size_t index) const;
    /// Start of the word before / after `index`, as Ctrl+Left / Ctrl+Right move.
    std::size_t PreviousWordStart(std::size_t index) const;
    std::size_t NextWordStart(std::size_t index) const;
    /// Moves `index` out of the middle of a CR LF pair (towards `forward`).
    std::size_t SnapIndex(std::size_t index, bool forward) const;
    char CharAt(std::size_t index) const;

private:
    struct Block;
    struct Impl;
    enum class EditKind { Typing, Other };

    void Replace(std::size_t start, std::size_t length, std::string_view normalizedText);
    void AssignNormalized(std::string_view normalized);
    /// What every whole-text write ends with: caret to the start, no undo, not modified.
    void FinishWholeTextWrite();
    void ApplyUserEdit(std::size_t start, std::size_t end, std::string_view normalizedText,
                       EditKind kind);
    /// Replaces a range as Replace does and returns what it took out; a large edit moves
    /// whole blocks in and out instead of copying them. `pieces` may be moved from.
    TextPieces ReplaceTaking(std::size_t start, std::size_t length, std::string_view text,
                             TextPieces* pieces = nullptr);
    /// Replaces a range and records the change in the history: in the open step of
    /// BeginUndoStep, in the typing run it continues, or as a step of its own.
    void RecordedReplace(std::size_t start, std::size_t length, std::string_view normalizedText,
                         EditKind kind);
    /// After a recorded edit outside BeginUndoStep: the step keeps the selection and is
    /// counted against the memory cap.
    void FinishStep();
    void SwapRecord(EditRecord& edit);
    void SelectionMoved();
    void NotifyTextChanged();
    void NotifySelection();
    void RequestRepaint();

    std::unique_ptr<Impl> impl_;
    std::size_t length_ = 0;
    std::size_t anchor_ = 0;
    std::size_t caret_ = 0;
    bool caretAtSegmentEnd_ = false;
    bool modified_ = false;
    EditHistory history_;
    EditStep* openStep_ = nullptr;  ///< the step of an open BeginUndoStep, once begun
    int stepDepth_ = 0;
    std::size_t stepAnchor_ = 0;  ///< the selection when the open step began
    std::size_t stepCaret_ = 0;
    bool typingRun_ = false;  ///< the newest step is a run that typing may extend
    int updateCount_ = 0;
    std::size_t limit_ = 0;
    bool wordWrap_ = false;
    TAlignment alignment_ = TAlignment::taLeftJustify;
    ScrollBarMode scrollBars_ = ScrollBarMode::Both;
    int tabWidth_ = 64;
    int wrapWidth_ = 0;
    AdvanceTable advances_{};
    TextModelObserver* observer_ = nullptr;
    Clipboard* clipboard_ = nullptr;
    TextEditListener* editListener_ = nullptr;
};

}  // namespace vell
