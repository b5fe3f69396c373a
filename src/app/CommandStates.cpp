/*
 * Derives from an EditorState snapshot which commands are enabled, which have enabled tool buttons
 * and which show a tick. ReadPageState fills the fields taken from the text control. The caller
 * supplies the record and window fields (insert mode, format, clipboard, page count, find text)
 * before CommandStates reads them all. Commands no rule names keep CommandState's defaults:
 * enabled, button enabled, unticked.
 */
#include "app/CommandStates.h"

#include "text/CaretHelpers.h"
#include "tools/ColumnOps.h"
#include "tools/MovePage.h"

namespace vell {

CommandStateTable CommandStates(const EditorState& state) {
    CommandStateTable table{};
    // Sets the menu entry and the button to the same value; only SearchAgain's button is narrowed
    // afterwards.
    const auto set = [&table](Command command, bool enabled) {
        table[Index(command)].enabled = enabled;
        table[Index(command)].buttonEnabled = enabled;
    };
    for (Command command : {Command::Cut, Command::Copy, Command::Delete})
        set(command, state.hasSelection);
    set(Command::Paste, state.clipboardHasText);
    set(Command::Undo, state.canUndo);
    set(Command::Redo, state.canRedo);
    set(Command::SelectAll, state.hasText);

    // A column block is a rectangle: one line of selection marks its columns, and
    // wrapped lines have no fixed columns. Pasting a block widens lines, which
    // overwrite mode would not do.
    const bool block = state.selectionInOneLine && !state.wordWrap;
    // For example, a selection within one line with word wrap off enables the column Cut, Copy and
    // Delete; a selection spanning two lines disables them.
    for (Command command : {Command::CutColumns, Command::CopyColumns, Command::DeleteColumns})
        set(command, block && state.hasSelection);
    set(Command::PasteColumns, block && state.clipboardHasText && state.insertMode);

    // The menu entry keeps its default enabled value.
    table[Index(Command::SearchAgain)].buttonEnabled = state.hasFindText;
    set(Command::MovePage, MovePageEnabled(static_cast<std::size_t>(state.pageCount)));
    set(Command::RunTextAtCursor, state.hasTextAtCursor);

    table[Index(Command::WordWrap)].checked = state.wordWrap;
    // Each tick compares against a single enum value, so at most one entry of a radio group is
    // ticked.
    table[Index(Command::AlignLeft)].checked = state.alignment == TAlignment::taLeftJustify;
    table[Index(Command::AlignCenter)].checked = state.alignment == TAlignment::taCenter;
    table[Index(Command::AlignRight)].checked = state.alignment == TAlignment::taRightJustify;
    table[Index(Command::LineEndsCrLf)].checked = state.format.lineEnds == LineEndStyle::CrLf;
    table[Index(Command::LineEndsLf)].checked = state.format.lineEnds == LineEndStyle::Lf;
    table[Index(Command::LineEndsCr)].checked = state.format.lineEnds == LineEndStyle::Cr;
    table[Index(Command::EncodingWindows1252)].checked =
        state.format.encoding == TextEncoding::Windows1252;
    table[Index(Command::EncodingUtf8)].checked = state.format.encoding == TextEncoding::Utf8;
    return table;
}

void ReadPageState(const TextControl& page, EditorState& state) {
    state.hasSelection = page.SelLength() != 0;
    state.selectionInOneLine = SelectionInOneLine(page);
    state.canUndo = page.CanUndo();
    state.canRedo = page.CanRedo();
    state.hasText = page.TextLength() != 0;
    state.wordWrap = page.WordWrap();
    state.alignment = page.Alignment();
    // NonBlank means a caret among blanks only leaves Run Text disabled.
    state.hasTextAtCursor = HasTextAtCursor(page, WordKind::NonBlank);
}

}  // namespace vell
