#pragma once

#include <array>

#include "app/Command.h"
#include "app/FileFormat.h"
#include "text/TextControl.h"

namespace vell {

/// What the enabling rules look at: the current page and a few facts of the window.
struct EditorState {
    // The current page's text control
    bool hasSelection = false;
    /// Both ends of the selection on one line (an empty selection is).
    bool selectionInOneLine = true;
    bool canUndo = false;
    bool canRedo = false;
    bool hasText = false;
    bool wordWrap = false;
    TAlignment alignment = TAlignment::taLeftJustify;
    /// Something other than blanks at the caret (Run Text has something to run).
    bool hasTextAtCursor = false;
    // The current page's record and the window
    bool insertMode = true;
    FileFormat format;
    bool clipboardHasText = false;
    int pageCount = 1;
    /// A find text is remembered (Search Again has something to repeat).
    bool hasFindText = false;
};

struct CommandState {
    bool enabled = true;
    /// A tool button may be stricter than its menu entries: Search Again's button waits
    /// for a find text, while the menu entry opens the Find dialog without one.
    bool buttonEnabled = true;
    /// For the entries that show a tick or a pressed button.
    bool checked = false;

    bool operator==(const CommandState&) const = default;
};

using CommandStateTable = std::array<CommandState, CommandCount>;

/// Which commands are enabled and ticked in `state`.
CommandStateTable CommandStates(const EditorState& state);

/// Fills the fields of `state` that come from the page's text control. Asks only for the
/// selection, line look-ups and the caret's line, never for the whole text.
void ReadPageState(const TextControl& page, EditorState& state);

}  // namespace vell
