#pragma once

#include <cstddef>

namespace vell {

/// Every command of the main window. Menu entries, shortcuts and tool buttons name one
/// of these (CommandTable); several entries may run the same command.
enum class Command {
    // File
    New,
    Open,
    Close,
    CloseAll,
    Save,
    SaveAs,
    SaveAll,
    PageSetup,
    PrintPreview,
    Print,
    /// The button bar's Print: prints at once with the current copies and range.
    PrintNow,
    SendMail,
    Run,
    Exit,
    // Edit
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    Delete,
    CutColumns,
    CopyColumns,
    PasteColumns,
    DeleteColumns,
    SelectAll,
    ShortTimeDate,
    LongTimeDate,
    // Search
    Find,
    Replace,
    SearchAgain,
    GoToLine,
    // Format
    AlignLeft,
    AlignCenter,
    AlignRight,
    WordWrap,
    Font,
    Tabs,
    LineEndsCrLf,
    LineEndsLf,
    LineEndsCr,
    EncodingWindows1252,
    EncodingUtf8,
    // Tools
    InsertSymbol,
    ChangeCase,
    Sort,
    BlockIndent,
    BlockUnindent,
    Trim,
    ExpandTabs,
    Statistics,
    Options,
    // Editor menu only
    MovePage,
    OpenFileAtCursor,
    RunTextAtCursor,
};

/// One past the last command, for tables indexed by command.
constexpr std::size_t CommandCount = static_cast<std::size_t>(Command::RunTextAtCursor) + 1;

constexpr std::size_t Index(Command command) {
    return static_cast<std::size_t>(command);
}

}  // namespace vell
