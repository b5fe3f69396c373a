#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace vell {

/// Text kept by the history, in pieces: whole blocks taken out of a text are kept as
/// they were instead of being joined, so a large change is not copied.
using TextPieces = std::vector<std::string>;

std::size_t PiecesSize(const TextPieces& pieces);

/// One replacement within a step: the `length` characters now at `pos` stand where
/// `other` stood. Undoing swaps them, after which the record holds what redo puts back,
/// so a record only ever keeps the side that is not in the text.
struct EditRecord {
    std::size_t pos = 0;
    std::size_t length = 0;
    TextPieces other;
};

/// One user action: its replacements in the order they were made and the selection
/// (anchor and caret) before and after it.
struct EditStep {
    std::vector<EditRecord> edits;
    std::size_t anchorBefore = 0;
    std::size_t caretBefore = 0;
    std::size_t anchorAfter = 0;
    std::size_t caretAfter = 0;
    std::size_t bytes = 0;  ///< memory the step keeps, for the cap
};

/// The undo and redo steps of one text, which state of them was last saved, and the
/// memory cap: past the larger of the floor and the text's own size the oldest steps
/// go first.
class EditHistory {
public:
    static constexpr std::size_t kDefaultFloor = std::size_t{256} << 20;

    bool CanUndo() const { return position_ > 0; }
    bool CanRedo() const { return position_ < steps_.size(); }
    std::size_t UndoCount() const { return position_; }
    std::size_t RedoCount() const { return steps_.size() - position_; }

    /// Forgets every step; the text as it is counts as saved when `saved`.
    void Clear(bool saved);
    /// Starts a new step after the current one, dropping the steps that could be redone.
    EditStep& Begin(std::size_t anchor, std::size_t caret);
    /// The newest step when it is the one just made (nothing undone since).
    EditStep* Newest();
    /// The step to undo, which becomes the one to redo; needs CanUndo().
    EditStep& Undo();
    /// The step to redo; needs CanRedo().
    EditStep& Redo();
    /// Recounts `step`'s memory after its records changed, then drops the oldest steps
    /// while the history holds more than it may beside a text of `textSize` characters.
    void Account(EditStep& step, std::size_t textSize);

    /// The text as it is now is what was saved.
    void MarkSaved() { saved_ = position_; }
    /// No state of the history is the saved one any more.
    void MarkUnsaved() { saved_ = kNone; }
    bool AtSaved() const { return saved_ == position_; }

    /// Steps dropped to keep within the cap since the last Clear.
    std::size_t DroppedSteps() const { return dropped_; }
    std::size_t Bytes() const { return bytes_; }
    /// The least the cap is, whatever the text's size (a test lowers it).
    void SetFloor(std::size_t bytes) { floor_ = bytes; }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    std::deque<EditStep> steps_;
    std::size_t position_ = 0;  ///< steps before it are undoable, from it on redoable
    std::size_t saved_ = 0;
    std::size_t bytes_ = 0;
    std::size_t dropped_ = 0;
    std::size_t floor_ = kDefaultFloor;
};

}  // namespace vell
