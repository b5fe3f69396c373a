/*
 * Keeps undo steps in a deque, with a position that splits undoable steps from redoable ones, a
 * saved index and a running byte total. Begin cuts off the redo tail, and Account re-measures a
 * step and trims the oldest steps to the cap.
 */
#include "text/EditHistory.h"

#include <algorithm>
#include <cassert>

namespace vell {

std::size_t PiecesSize(const TextPieces& pieces) {
    std::size_t size = 0;
    for (const std::string& piece : pieces)
        size += piece.size();
    return size;
}

namespace {
std::size_t StepBytes(const EditStep& step) {
    // An estimate: record and string overheads plus the characters kept on the side that is not in
    // the text.
    std::size_t bytes = sizeof(EditStep);
    for (const EditRecord& edit : step.edits)
        bytes +=
            sizeof(EditRecord) + PiecesSize(edit.other) + edit.other.size() * sizeof(std::string);
    return bytes;
}
}  // namespace

void EditHistory::Clear(bool saved) {
    steps_.clear();
    position_ = 0;
    saved_ = saved ? 0 : kNone;
    bytes_ = 0;
    dropped_ = 0;
}

EditStep& EditHistory::Begin(std::size_t anchor, std::size_t caret) {
    while (steps_.size() > position_) {
        bytes_ -= steps_.back().bytes;
        steps_.pop_back();
    }
    // A saved state that lay among the dropped redo steps can never be reached again.
    if (saved_ != kNone && saved_ > position_)
        saved_ = kNone;
    EditStep& step = steps_.emplace_back();
    step.anchorBefore = step.anchorAfter = anchor;
    step.caretBefore = step.caretAfter = caret;
    ++position_;
    return step;
}

EditStep* EditHistory::Newest() {
    // Null after an undo, so typing cannot extend a step that is now redoable.
    if (position_ == 0 || position_ != steps_.size())
        return nullptr;
    return &steps_.back();
}

EditStep& EditHistory::Undo() {
    assert(CanUndo() && "nothing to undo");
    return steps_[--position_];
}

EditStep& EditHistory::Redo() {
    assert(CanRedo() && "nothing to redo");
    return steps_[position_++];
}

void EditHistory::Account(EditStep& step, std::size_t textSize) {
    const std::size_t bytes = StepBytes(step);
    bytes_ = bytes_ - step.bytes + bytes;
    step.bytes = bytes;
    const std::size_t cap = std::max(floor_, textSize);
    // Stops at position 0, so redoable steps are never dropped and the total may stay above the
    // cap.
    while (bytes_ > cap && !steps_.empty() && position_ > 0) {
        bytes_ -= steps_.front().bytes;
        steps_.pop_front();
        --position_;
        ++dropped_;
        if (saved_ != kNone)
            saved_ = saved_ == 0 ? kNone : saved_ - 1;
    }
}

}  // namespace vell
