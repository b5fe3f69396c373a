/*
 * Implements TextControl over a plain std::string, keeping the selection as a start and an end
 * offset into it. Setting the start collapses the selection to a caret there. Setting the length
 * extends the selection from the start. Both are clamped to the text size. Line, undo and
 * clipboard calls do nothing or answer fixed values. failTextRange makes TextRange throw
 * std::runtime_error. updateCount goes up and down with BeginUpdate and EndUpdate, so a test can
 * check that they balance.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>

#include "text/TextControl.h"

namespace vell::test {

/// A text control over a plain string, for paths the real model cannot take (a failing
/// fetch of the text).
class FakeTextControl final : public TextControl {
public:
    explicit FakeTextControl(std::string text = {}) : text_(std::move(text)) {}

    std::size_t SelStart() const override { return start_; }
    // Moves both ends of the selection, so any selection collapses. Both ends are clamped to the
    // text size.
    void SetSelStart(std::size_t index) override { start_ = end_ = std::min(index, text_.size()); }
    std::size_t SelLength() const override { return end_ - start_; }
    // Measured from start_ and clamped at the end of the text. A length past the end selects up to
    // the end.
    void SetSelLength(std::size_t length) override {
        end_ = std::min(start_ + length, text_.size());
    }
    Selection GetSelection() const override { return {start_, end_}; }
    // The caret is the selection's end, not its start.
    std::size_t CaretPos() const override { return end_; }
    std::string SelText() const override { return text_.substr(start_, end_ - start_); }
    void ReplaceSelection(std::string_view text) override {
        text_.replace(start_, end_ - start_, text);
        // Leaves the caret after the inserted text and marks the control modified. ClearSelection
        // therefore counts as an edit too.
        start_ = end_ = start_ + text.size();
        modified_ = true;
    }
    void ClearSelection() override { ReplaceSelection({}); }
    void SelectAll() override {
        start_ = 0;
        end_ = text_.size();
    }
    std::string Text() const override { return text_; }
    void SetText(std::string_view text) override {
        text_ = text;
        start_ = end_ = 0;
        modified_ = false;
    }
    // Same as SetText, except the replacement counts as a modification.
    void ChangeText(std::string_view text) override {
        text_ = text;
        start_ = end_ = 0;
        modified_ = true;
    }
    std::size_t TextLength() const override { return text_.size(); }
    std::string TextRange(std::size_t start, std::size_t length) const override {
        if (failTextRange)
            throw std::runtime_error("out of memory");
        // A start at or past the end yields an empty string instead of letting substr throw.
        // substr itself trims a length that runs past the end.
        return start >= text_.size() ? std::string() : text_.substr(start, length);
    }
    // Lines are not modelled, so every line query answers 0 or empty.
    std::size_t LineCount() const override { return 0; }
    std::string LineText(std::size_t) const override { return {}; }
    void SetLineText(std::size_t, std::string_view) override {}
    std::size_t LineOfChar(std::size_t) const override { return 0; }
    std::size_t LineStart(long) const override { return 0; }
    void ScrollCaretIntoView() override {}
    bool Modified() const override { return modified_; }
    void SetModified(bool modified) override { modified_ = modified; }
    bool CanUndo() const override { return false; }
    void Undo() override {}
    bool CanRedo() const override { return false; }
    void Redo() override {}
    void BeginUndoStep() override {}
    void EndUndoStep() override {}
    void CutToClipboard() override {}
    void CopyToClipboard() override {}
    void PasteFromClipboard() override {}
    // Not clamped at zero, so an unmatched EndUpdate shows up as a negative count.
    void BeginUpdate() override { ++updateCount; }
    void EndUpdate() override { --updateCount; }
    void SetTextLimit(std::size_t) override {}
    bool WordWrap() const override { return false; }
    void SetWordWrap(bool) override {}
    TAlignment Alignment() const override { return alignment_; }
    void SetAlignment(TAlignment alignment) override { alignment_ = alignment; }
    ScrollBarMode ScrollBars() const override { return ScrollBarMode::Both; }
    void SetScrollBars(ScrollBarMode) override {}
    void SetTabStopWidth(int) override {}
    int TabStopWidth() const override { return 0; }

    // When set, every TextRange call throws, which lets a test fail a search or replace partway
    // through.
    bool failTextRange = false;
    int updateCount = 0;

private:
    TAlignment alignment_ = TAlignment::taLeftJustify;
    std::string text_;
    std::size_t start_ = 0;
    std::size_t end_ = 0;
    bool modified_ = false;
};

}  // namespace vell::test
