/*
 * Holds the start menu, the editor's context menu and the tool bar as data built once, plus
 * queries over the menus. Cmd, Sub and Sep build the three kinds of MenuEntry, and WithAlternate
 * adds a second key. The Build functions assemble the trees. Each accessor keeps its tree in a
 * function-local static, so the returned references stay valid for the whole run. FlattenMenu
 * walks a tree depth first, and ShortcutOwners uses that order to decide which entry owns a
 * shortcut that several entries show.
 */
#include "app/CommandTable.h"

namespace vell {
namespace {

// For command entries only: kind keeps its default MenuEntryKind::Command and children stay empty.
// check defaults to None, so only the Format entries here pass Check or Radio.
MenuEntry Cmd(Command command, std::string name, std::string caption, std::string shortcut,
              int picture, std::string handler, CheckKind check = CheckKind::None) {
    MenuEntry e;
    e.command = command;
    e.name = std::move(name);
    e.caption = std::move(caption);
    e.shortcut = std::move(shortcut);
    e.picture = picture;
    e.handler = std::move(handler);
    e.check = check;
    return e;
}

// Takes the entry by value and returns it, so it can wrap a Cmd call inline. The Redo entry shows
// Ctrl+Shift+Z and also answers to Ctrl+Y. ShortcutOwners reads only shortcut, so the alternate
// key never appears in its map.
MenuEntry WithAlternate(MenuEntry entry, std::string shortcut) {
    entry.alternateShortcut = std::move(shortcut);
    return entry;
}

// Leaves command unset, as MenuEntry requires for anything but a command entry. The handler stays
// empty unless one is given, which only Edit1 does here.
MenuEntry Sub(std::string name, std::string caption, int picture, std::vector<MenuEntry> children,
              std::string handler = {}) {
    MenuEntry e;
    e.kind = MenuEntryKind::Submenu;
    e.name = std::move(name);
    e.caption = std::move(caption);
    e.picture = picture;
    e.handler = std::move(handler);
    e.children = std::move(children);
    return e;
}

// A separator's name stays empty unless the separator must be found later, as "MailSeparator" is.
MenuEntry Sep(std::string name = {}) {
    MenuEntry e;
    e.kind = MenuEntryKind::Separator;
    e.name = std::move(name);
    return e;
}

// Picture indices here run from -1 to 25, inside PictureCount. F5 appears twice: on Run1 in File
// and on ShortFormat1 under Edit's Time/Date. File comes first depth first, so ShortcutOwners
// gives F5 to Run1. Print Preview and Print share the handler "Print1Click" and differ only in
// command. Documents is a submenu with no entries.
std::vector<MenuEntry> BuildStartMenu() {
    return {
        Sub("File1", "&File", 16,
            {
                Cmd(Command::New, "New1", "&New", "Ctrl+N", 0, "New1Click"),
                Cmd(Command::Open, "Open1", "&Open...", "Ctrl+O", 1, "Open1Click"),
                Cmd(Command::Close, "Close1", "&Close", "Ctrl+F4", 5, "Close1Click"),
                Cmd(Command::CloseAll, "CloseAll1", "C&lose All", "", -1, "CloseAll1Click"),
                Sep(),
                Cmd(Command::Save, "Save1", "&Save", "Ctrl+S", 2, "Save1Click"),
                Cmd(Command::SaveAs, "SaveAs1", "Save &As...", "", 3, "SaveAs1Click"),
                Cmd(Command::SaveAll, "SaveAll1", "Sa&ve All", "", 4, "SaveAll1Click"),
                Sep(),
                Cmd(Command::PageSetup, "PageSetup1", "Pa&ge Setup...", "", -1, "PageSetup1Click"),
                Cmd(Command::PrintPreview, "PrintPreview1", "Print Preview...", "Ctrl+Shift+P", 7,
                    "Print1Click"),
                Cmd(Command::Print, "Print1", "&Print...", "Ctrl+P", 6, "Print1Click"),
                Sep("MailSeparator"),
                Cmd(Command::SendMail, "SendMail1", "Send &Mail...", "", -1, "SendMail1Click"),
                Sep(),
                Cmd(Command::Run, "Run1", "&Run", "F5", -1, "Run1Click"),
            }),
        Sub("Documents", "&Documents", 17, {}),
        Sub("Edit1", "&Edit", 23,
            {
                Cmd(Command::Undo, "Undo1", "&Undo", "Ctrl+Z", 8, "Undo1Click"),
                WithAlternate(
                    Cmd(Command::Redo, "Redo1", "&Redo", "Ctrl+Shift+Z", 25, "Redo1Click"),
                    "Ctrl+Y"),
                Sep(),
                Cmd(Command::Cut, "Cut1", "Cu&t", "Ctrl+X", 9, "Cut1Click"),
                Cmd(Command::Copy, "Copy1", "&Copy", "Ctrl+C", 10, "Copy1Click"),
                Cmd(Command::Paste, "Paste1", "&Paste", "Ctrl+V", 11, "Paste1Click"),
                Cmd(Command::Delete, "Delete1", "De&lete", "", -1, "Delete1Click"),
                Sub("Columns1", "C&olumns", -1,
                    {
                        Cmd(Command::CutColumns, "CutCol1", "Cu&t", "Ctrl+Shift+X", -1,
                            "CutCol1Click"),
                        Cmd(Command::CopyColumns, "CopyCol1", "&Copy", "Ctrl+Shift+C", -1,
                            "CopyCol1Click"),
                        Cmd(Command::PasteColumns, "PasteCol1", "&Paste", "Ctrl+Shift+V", -1,
                            "PasteCol1Click"),
                        Cmd(Command::DeleteColumns, "DeleteCol1", "De&lete", "", -1,
                            "DeleteCol1Click"),
                    }),
                Sep(),
                Cmd(Command::SelectAll, "SelectAll1", "Select &All", "Ctrl+A", -1,
                    "SelectAll1Click"),
                Sep(),
                Sub("TimeDate1", "Time/&Date", 21,
                    {
                        Cmd(Command::ShortTimeDate, "ShortFormat1", "&Short Format", "F5", -1,
                            "ShortFormat1Click"),
                        Cmd(Command::LongTimeDate, "LongFormat1", "&Long Format", "F6", -1,
                            "LongFormat1Click"),
                    }),
            },
            "Edit1Click"),
        Sub("Search1", "&Search", 18,
            {
                Cmd(Command::Find, "Find1", "&Find...", "Ctrl+F", 12, "Find1Click"),
                Cmd(Command::Replace, "Replace1", "&Replace...", "Ctrl+R", 13, "Replace1Click"),
                Cmd(Command::SearchAgain, "SearchAgain1", "&Search Again", "F3", 14,
                    "SearchAgain1Click"),
                Sep(),
                Cmd(Command::GoToLine, "GoToLine1", "&Go To Line...", "Ctrl+G", -1,
                    "GoToLine1Click"),
            }),
        Sub("Format1", "Fo&rmat", 22,
            {
                Sub("Alignment1", "&Alignment", -1,
                    {
                        Cmd(Command::AlignLeft, "Left1", "&Left", "", -1, "Left1Click",
                            CheckKind::Radio),
                        Cmd(Command::AlignCenter, "Center1", "&Center", "", -1, "Center1Click",
                            CheckKind::Radio),
                        Cmd(Command::AlignRight, "Right1", "&Right", "", -1, "Right1Click",
                            CheckKind::Radio),
                    }),
                Cmd(Command::WordWrap, "WordWrap1", "&WordWrap", "Ctrl+W", 15, "WordWrap1Click",
                    CheckKind::Check),
                Sub("LineEnds1", "Line &Ends", -1,
                    {
                        Cmd(Command::LineEndsCrLf, "CrLf1", "&CR LF", "", -1, "LineEndsClick",
                            CheckKind::Radio),
                        Cmd(Command::LineEndsLf, "Lf1", "&LF", "", -1, "LineEndsClick",
                            CheckKind::Radio),
                        Cmd(Command::LineEndsCr, "Cr1", "C&R", "", -1, "LineEndsClick",
                            CheckKind::Radio),
                    }),
                Sub("Encoding1", "E&ncoding", -1,
                    {
                        Cmd(Command::EncodingWindows1252, "Windows12521", "&Windows-1252", "", -1,
                            "EncodingClick", CheckKind::Radio),
                        Cmd(Command::EncodingUtf8, "Utf81", "&UTF-8", "", -1, "EncodingClick",
                            CheckKind::Radio),
                    }),
                Sep(),
                Cmd(Command::Font, "Font1", "&Font...", "", -1, "Font1Click"),
                Cmd(Command::Tabs, "Tabs1", "&Tabs...", "", -1, "Tabs1Click"),
            }),
        Sub("Tools1", "&Tools", 20,
            {
                Cmd(Command::InsertSymbol, "InsertSymbol1", "&Insert Symbol...", "Ctrl+I", -1,
                    "InsertSymbol1Click"),
                Cmd(Command::ChangeCase, "ChangeCase1", "C&hange Case...", "Ctrl+H", -1,
                    "ChangeCase1Click"),
                Sep(),
                Cmd(Command::Sort, "Sort1", "&Sort", "Ctrl+T", -1, "Sort1Click"),
                Cmd(Command::BlockIndent, "BlockIndent1", "Block Indent", "Ctrl+Shift+I", -1,
                    "IndentClick"),
                Cmd(Command::BlockUnindent, "BlockUnindent1", "Block Unindent", "Ctrl+Shift+U", -1,
                    "IndentClick"),
                Cmd(Command::Trim, "Trim1", "Trim &Whitespace...", "", -1, "Trim1Click"),
                Cmd(Command::ExpandTabs, "ExpandTabs1", "&Expand Tabs...", "", -1,
                    "ExpandTabs1Click"),
                Sep(),
                Cmd(Command::Statistics, "Statistics1", "&Statistics...", "Ctrl+D", -1,
                    "Statistics1Click"),
                Sep(),
                Cmd(Command::Options, "Options1", "&Options...", "", -1, "Options1Click"),
            }),
        Sep(),
        Cmd(Command::Exit, "Exit1", "E&xit", "Alt+F4", 24, "Exit1Click"),
    };
}

// No entry carries a shortcut, so ShortcutOwners of this menu is empty. Entries for commands the
// start menu also has reuse its handlers and pictures under their own control names: "Undo2" runs
// "Undo1Click", and the Options entry is named "Properties1".
std::vector<MenuEntry> BuildEditorMenu() {
    return {
        Cmd(Command::Undo, "Undo2", "&Undo", "", 8, "Undo1Click"),
        Cmd(Command::Redo, "Redo2", "&Redo", "", 25, "Redo1Click"),
        Cmd(Command::Cut, "Cut2", "Cu&t", "", 9, "Cut1Click"),
        Cmd(Command::Copy, "Copy2", "&Copy", "", 10, "Copy1Click"),
        Cmd(Command::Paste, "Paste2", "&Paste", "", 11, "Paste1Click"),
        Cmd(Command::Delete, "Delete2", "&Delete", "", -1, "Delete1Click"),
        Cmd(Command::SelectAll, "SelectAll2", "Select &All", "", -1, "SelectAll1Click"),
        Sep(),
        Cmd(Command::Close, "Close2", "C&lose Page", "", 5, "Close1Click"),
        Cmd(Command::MovePage, "MovePage1", "&Move Page...", "", -1, "MovePage1Click"),
        Cmd(Command::New, "NewEditWindow1", "&New", "", 0, "New1Click"),
        Cmd(Command::OpenFileAtCursor, "OpenFile1", "&Open File", "", 1, "OpenFile1Click"),
        Cmd(Command::RunTextAtCursor, "RunTextAtCursor1", "&Run Text", "", -1,
            "RunTextAtCursor1Click"),
        Sep(),
        Cmd(Command::Options, "Properties1", "Op&tions...", "", -1, "Options1Click"),
    };
}

// Buttons sit 24 pixels apart within a group and 32 apart where a group ends: 52 to 84, 132 to
// 164, 188 to 220, 316 to 348, 396 to 428 and 428 to 460. Apart from Run, each picture equals the
// start menu's picture for the same command. The print button runs PrintNow with Print's picture 6
// and Print's handler. Only WordWrap is a toggle, matching its Check menu entry.
std::vector<ToolButtonEntry> BuildToolButtons() {
    return {
        {Command::New, "btnNew", "New", "New1Click", 4, 0, false},
        {Command::Open, "btnOpen", "Open", "Open1Click", 28, 1, false},
        {Command::Save, "btnSave", "Save", "Save1Click", 52, 2, false},
        {Command::SaveAs, "btnSaveAs", "Save As", "SaveAs1Click", 84, 3, false},
        {Command::SaveAll, "btnSaveAll", "Save All", "SaveAll1Click", 108, 4, false},
        {Command::Close, "btnClose", "Close", "Close1Click", 132, 5, false},
        {Command::PrintNow, "btnPrint", "Print", "Print1Click", 164, 6, false},
        {Command::PrintPreview, "btnPrntPreview", "Print Preview", "Print1Click", 188, 7, false},
        {Command::Undo, "btnUndo", "Undo", "Undo1Click", 220, 8, false},
        {Command::Redo, "btnRedo", "Redo", "Redo1Click", 244, 25, false},
        {Command::Cut, "btnCut", "Cut", "Cut1Click", 268, 9, false},
        {Command::Copy, "btnCopy", "Copy", "Copy1Click", 292, 10, false},
        {Command::Paste, "btnPaste", "Paste", "Paste1Click", 316, 11, false},
        {Command::Find, "btnFind", "Find", "Find1Click", 348, 12, false},
        {Command::Replace, "btnReplace", "Replace", "Replace1Click", 372, 13, false},
        {Command::SearchAgain, "btnSearchAgain", "Search Again", "SearchAgain1Click", 396, 14,
         false},
        {Command::WordWrap, "btnWordWrap", "WordWrap", "WordWrap1Click", 428, 15, true},
        // The Run entry has no picture of its own; picture 19 is the one left free.
        {Command::Run, "btnRun", "Run", "Run1Click", 460, 19, false},
    };
}

// Pre-order: an entry is pushed before its children, so a submenu comes before what it holds. The
// pointers refer into menu's vectors and stay valid only while that menu is alive and unchanged;
// for the static tables that is the whole run.
void Flatten(const std::vector<MenuEntry>& menu, std::vector<const MenuEntry*>& out) {
    for (const auto& entry : menu) {
        out.push_back(&entry);
        Flatten(entry.children, out);
    }
}

}  // namespace

// Built on the first call. C++ runs a function-local static's initialization once, even with
// concurrent callers.
const std::vector<MenuEntry>& StartMenuEntries() {
    static const std::vector<MenuEntry> menu = BuildStartMenu();
    return menu;
}

const std::vector<MenuEntry>& EditorMenuEntries() {
    static const std::vector<MenuEntry> menu = BuildEditorMenu();
    return menu;
}

const std::vector<ToolButtonEntry>& ToolButtonEntries() {
    static const std::vector<ToolButtonEntry> buttons = BuildToolButtons();
    return buttons;
}

std::vector<const MenuEntry*> FlattenMenu(const std::vector<MenuEntry>& menu) {
    std::vector<const MenuEntry*> out;
    Flatten(menu, out);
    return out;
}

// map::emplace never replaces an existing key, so with FlattenMenu's depth-first order the first
// entry carrying a shortcut keeps it. Entries with an empty shortcut are skipped. Keys compare as
// plain strings, so differently cased spellings would count as separate shortcuts.
std::map<std::string, std::string> ShortcutOwners(const std::vector<MenuEntry>& menu) {
    std::map<std::string, std::string> owners;
    for (const MenuEntry* entry : FlattenMenu(menu)) {
        if (!entry->shortcut.empty())
            owners.emplace(entry->shortcut, entry->name);  // keeps the first
    }
    return owners;
}

}  // namespace vell
