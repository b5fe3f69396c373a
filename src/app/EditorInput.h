#pragma once

#include "text/CaretHelpers.h"
#include "text/TextControl.h"

namespace vell {

/// The text control only inserts; overwrite mode is emulated by selecting the character
/// after the caret before a typing key reaches the control, so that the typed character
/// replaces it. Nothing happens in insert mode or over a selection. A line break is
/// never taken apart: at the end of a line the character goes in before it.
void SelectCharToOverwrite(TextControl& page, bool insertMode);

/// The Tab key as spaces up to the next tab stop; in overwrite mode they replace the
/// rest of the line at most, never its break. false, and nothing changed, when the tab
/// is to go in as it is: a tab size of 0 has no stops to reach.
bool TypeTabAsSpaces(TextControl& page, int tabSize, bool insertMode);

/// Selects the identifier at `at`, or the whole line without its break when there is none.
void SelectWordAt(TextControl& page, LineCol at);

/// Double-click word selection. The desktop delivers a double click as press, release,
/// double click, press, release; the control moves the caret and selects on its own
/// along the way, so the position of the first press is kept and the word is selected
/// again when the last button goes up.
class DoubleClickSelection {
public:
    void MouseDown(const TextControl& page);
    void DoubleClick(TextControl& page);
    void MouseUp(TextControl& page);

private:
    LineCol mouseDownPos_;
    bool pending_ = false;
};

}  // namespace vell
