/*
 * Tests for the table that says which commands are enabled, which of them have an enabled toolbar
 * button, and which are ticked, built by CommandStates from an EditorState. ReadPageState fills
 * the page-dependent fields of that state from a TextModel, and several tests run both in turn the
 * way the editor would. A small helper reads one command's enabled flag out of the table through
 * Index.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/CommandStates.h"
#include "text/TextModel.h"

namespace vell {
namespace {

// Builds the whole table for the state and picks out the entry for one command by its index.
bool Enabled(const EditorState& state, Command command) {
    return CommandStates(state)[Index(command)].enabled;
}

TEST(CommandStates, EnablingRules) {
    struct Case {
        const char* name;
        std::function<void(EditorState&)> change;
        Command command;
        bool whenChanged;
    };
    // Each row starts from the plain state (nothing selected, an empty clipboard, one
    // page) where the command has the opposite state.
    const Case cases[] = {
        {"cut with a selection", [](auto& s) { s.hasSelection = true; }, Command::Cut, true},
        {"copy with a selection", [](auto& s) { s.hasSelection = true; }, Command::Copy, true},
        {"delete with a selection", [](auto& s) { s.hasSelection = true; }, Command::Delete, true},
        {"paste with clipboard text", [](auto& s) { s.clipboardHasText = true; }, Command::Paste,
         true},
        {"undo when the control can", [](auto& s) { s.canUndo = true; }, Command::Undo, true},
        {"redo when the control can", [](auto& s) { s.canRedo = true; }, Command::Redo, true},
        {"select all with text", [](auto& s) { s.hasText = true; }, Command::SelectAll, true},
        {"move page with two pages", [](auto& s) { s.pageCount = 2; }, Command::MovePage, true},
        {"run text with text at the cursor", [](auto& s) { s.hasTextAtCursor = true; },
         Command::RunTextAtCursor, true},
        {"column paste with clipboard text", [](auto& s) { s.clipboardHasText = true; },
         Command::PasteColumns, true},
        {"column cut with a selection", [](auto& s) { s.hasSelection = true; }, Command::CutColumns,
         true},
    };
    // A default EditorState is checked before and after its change, so each row shows that its one
    // field alone flips the command.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorState state;
        EXPECT_EQ(Enabled(state, c.command), !c.whenChanged);
        c.change(state);
        EXPECT_EQ(Enabled(state, c.command), c.whenChanged);
    }
}

// A default state is used, so these commands are enabled, have enabled buttons and carry no tick
// without any field being set.
TEST(CommandStates, CommandsWithoutARuleAreEnabledAndUnticked) {
    const CommandStateTable table = CommandStates(EditorState{});
    for (Command command : {Command::New, Command::Open, Command::Find, Command::Sort,
                            Command::Exit, Command::BlockUnindent, Command::ShortTimeDate}) {
        EXPECT_TRUE(table[Index(command)].enabled) << Index(command);
        EXPECT_TRUE(table[Index(command)].buttonEnabled) << Index(command);
        EXPECT_FALSE(table[Index(command)].checked) << Index(command);
    }
}

// The menu entry for Search Again stays enabled while its toolbar button is disabled until
// hasFindText is set.
TEST(CommandStates, SearchAgainButtonWaitsForAFindTextTheEntryDoesNot) {
    EditorState state;
    CommandState searchAgain = CommandStates(state)[Index(Command::SearchAgain)];
    EXPECT_TRUE(searchAgain.enabled);
    EXPECT_FALSE(searchAgain.buttonEnabled);
    state.hasFindText = true;
    searchAgain = CommandStates(state)[Index(Command::SearchAgain)];
    EXPECT_TRUE(searchAgain.buttonEnabled);
}

TEST(CommandStates, WordWrapAndOneAlignmentTicked) {
    struct Case {
        TAlignment alignment;
        Command ticked;
    } cases[] = {{TAlignment::taLeftJustify, Command::AlignLeft},
                 {TAlignment::taCenter, Command::AlignCenter},
                 {TAlignment::taRightJustify, Command::AlignRight}};
    // Word wrap is turned on only for the centred case, so its tick is seen both set and clear
    // across the three rows.
    for (const Case& c : cases) {
        EditorState state;
        state.alignment = c.alignment;
        state.wordWrap = c.alignment == TAlignment::taCenter;
        const CommandStateTable table = CommandStates(state);
        for (Command align : {Command::AlignLeft, Command::AlignCenter, Command::AlignRight})
            EXPECT_EQ(table[Index(align)].checked, align == c.ticked) << Index(align);
        EXPECT_EQ(table[Index(Command::WordWrap)].checked, state.wordWrap);
    }
}

TEST(CommandStates, ThePageLineEndsAndEncodingTicked) {
    const Command lineEnds[] = {Command::LineEndsCrLf, Command::LineEndsLf, Command::LineEndsCr};
    const Command encodings[] = {Command::EncodingWindows1252, Command::EncodingUtf8};
    // Every pair of line-end style and encoding is tried, and exactly the matching entry must be
    // ticked.
    for (const auto style : {LineEndStyle::CrLf, LineEndStyle::Lf, LineEndStyle::Cr}) {
        for (const auto encoding : {TextEncoding::Windows1252, TextEncoding::Utf8}) {
            EditorState state;
            state.format = {style, encoding, false};
            const CommandStateTable table = CommandStates(state);
            for (std::size_t i = 0; i < 3; ++i) {
                // The check compares the enum's numeric value with the array position, so it holds
                // only while the enumerators keep the order CrLf, Lf, Cr and Windows1252, Utf8.
                EXPECT_EQ(table[Index(lineEnds[i])].checked, static_cast<std::size_t>(style) == i);
                EXPECT_TRUE(table[Index(lineEnds[i])].enabled);
            }
            for (std::size_t i = 0; i < 2; ++i)
                EXPECT_EQ(table[Index(encodings[i])].checked,
                          static_cast<std::size_t>(encoding) == i);
        }
    }
}

// The column commands read the page itself: which selections lie in one line.
TEST(CommandStates, ColumnCommandsNeedOneLineSelectionAndNoWrap) {
    struct Case {
        const char* name;
        std::size_t start, length;
        bool wrap, clipboardHasText, insertMode;
        bool cut, paste;
    };
    const Case cases[] = {
        {"selection in one line", 2, 2, false, true, true, true, true},
        {"nothing selected", 2, 0, false, true, true, false, true},
        {"word wrap on", 2, 2, true, true, true, false, false},
        {"selection over two lines", 2, 8, false, true, true, false, false},
        {"selection ending just after a break", 6, 2, false, true, true, false, false},
        {"overwrite mode", 2, 2, false, true, false, true, false},
        {"empty clipboard", 2, 2, false, false, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextModel page;
        page.SetText("abcdef\r\nxy\r\n123456");
        page.SetSelStart(c.start);
        page.SetSelLength(c.length);
        page.SetWordWrap(c.wrap);
        EditorState state;
        // The page-derived fields are read first; the clipboard and insert-mode fields come from
        // the row afterwards because ReadPageState does not set them.
        ReadPageState(page, state);
        state.clipboardHasText = c.clipboardHasText;
        state.insertMode = c.insertMode;
        const CommandStateTable table = CommandStates(state);
        for (Command command : {Command::CutColumns, Command::CopyColumns, Command::DeleteColumns})
            EXPECT_EQ(table[Index(command)].enabled, c.cut) << Index(command);
        EXPECT_EQ(table[Index(Command::PasteColumns)].enabled, c.paste);
    }
}

TEST(CommandStates, PageStateReadFromTheControl) {
    TextModel page;
    EditorState state;
    ReadPageState(page, state);
    EXPECT_FALSE(state.hasText);
    EXPECT_FALSE(state.hasTextAtCursor);
    // In "  run me", index 4 falls inside "run", so there is text at the cursor while nothing is
    // selected.
    page.SetText("  run me");
    page.SetSelStart(4);
    page.SetWordWrap(true);
    page.SetAlignment(TAlignment::taRightJustify);
    ReadPageState(page, state);
    EXPECT_TRUE(state.hasText);
    EXPECT_TRUE(state.hasTextAtCursor);
    EXPECT_FALSE(state.hasSelection);
    EXPECT_TRUE(state.wordWrap);
    EXPECT_EQ(state.alignment, TAlignment::taRightJustify);
}

}  // namespace
}  // namespace vell
