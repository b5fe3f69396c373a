#include "app/CommandTable.h"

namespace vell {
namespace {

MenuEntry Cmd(std::string name, std::string caption, std::string shortcut, int picture,
              std::string handler, CheckKind check = CheckKind::None) {
    MenuEntry e;
    e.name = std::move(name);
    e.caption = std::move(caption);
    e.shortcut = std::move(shortcut);
    e.picture = picture;
    e.handler = std::move(handler);
    e.check = check;
    return e;
}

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

MenuEntry Sep(std::string name = {}) {
    MenuEntry e;
    e.kind = MenuEntryKind::Separator;
    e.name = std::move(name);
    return e;
}

std::vector<MenuEntry> BuildStartMenu() {
    return {
        Sub("File1", "&File", 16,
            {
                Cmd("New1", "&New", "Ctrl+N", 0, "New1Click"),
                Cmd("Open1", "&Open...", "Ctrl+O", 1, "Open1Click"),
                Cmd("Close1", "&Close", "Ctrl+F4", 5, "Close1Click"),
                Cmd("CloseAll1", "C&lose All", "", -1, "CloseAll1Click"),
                Sep(),
                Cmd("Save1", "&Save", "Ctrl+S", 2, "Save1Click"),
                Cmd("SaveAs1", "Save &As...", "", 3, "SaveAs1Click"),
                Cmd("SaveAll1", "Sa&ve All", "", 4, "SaveAll1Click"),
                Sep(),
                Cmd("PageSetup1", "Pa&ge Setup...", "", -1, "PageSetup1Click"),
                Cmd("PrintPreview1", "Print Preview...", "Ctrl+Shift+P", 7, "Print1Click"),
                Cmd("Print1", "&Print...", "Ctrl+P", 6, "Print1Click"),
                Sep("MailSeparator"),
                Cmd("SendMail1", "Send &Mail...", "", -1, "SendMail1Click"),
                Sep(),
                Cmd("Run1", "&Run", "F5", -1, "Run1Click"),
            }),
        Sub("Documents", "&Documents", 17, {}),
        Sub("Edit1", "&Edit", 23,
            {
                Cmd("Undo1", "&Undo", "Ctrl+Z", 8, "Undo1Click"),
                Sep(),
                Cmd("Cut1", "Cu&t", "Ctrl+X", 9, "Cut1Click"),
                Cmd("Copy1", "&Copy", "Ctrl+C", 10, "Copy1Click"),
                Cmd("Paste1", "&Paste", "Ctrl+V", 11, "Paste1Click"),
                Cmd("Delete1", "De&lete", "", -1, "Delete1Click"),
                Sub("Columns1", "C&olumns", -1,
                    {
                        Cmd("CutCol1", "Cu&t", "Ctrl+Shift+X", -1, "CutCol1Click"),
                        Cmd("CopyCol1", "&Copy", "Ctrl+Shift+C", -1, "CopyCol1Click"),
                        Cmd("PasteCol1", "&Paste", "Ctrl+Shift+V", -1, "PasteCol1Click"),
                        Cmd("DeleteCol1", "De&lete", "", -1, "DeleteCol1Click"),
                    }),
                Sep(),
                Cmd("SelectAll1", "Select &All", "Ctrl+A", -1, "SelectAll1Click"),
                Sep(),
                Sub("TimeDate1", "Time/&Date", 21,
                    {
                        Cmd("ShortFormat1", "&Short Format", "F5", -1, "ShortFormat1Click"),
                        Cmd("LongFormat1", "&Long Format", "F6", -1, "LongFormat1Click"),
                    }),
            },
            "Edit1Click"),
        Sub("Search1", "&Search", 18,
            {
                Cmd("Find1", "&Find...", "Ctrl+F", 12, "Find1Click"),
                Cmd("Replace1", "&Replace...", "Ctrl+R", 13, "Replace1Click"),
                Cmd("SearchAgain1", "&Search Again", "F3", 14, "SearchAgain1Click"),
                Sep(),
                Cmd("GoToLine1", "&Go To Line...", "Ctrl+G", -1, "GoToLine1Click"),
            }),
        Sub("Format1", "Fo&rmat", 22,
            {
                Sub("Alignment1", "&Alignment", -1,
                    {
                        Cmd("Left1", "&Left", "", -1, "Left1Click", CheckKind::Radio),
                        Cmd("Center1", "&Center", "", -1, "Center1Click", CheckKind::Radio),
                        Cmd("Right1", "&Right", "", -1, "Right1Click", CheckKind::Radio),
                    }),
                Cmd("WordWrap1", "&WordWrap", "Ctrl+W", 15, "WordWrap1Click", CheckKind::Check),
                Sep(),
                Cmd("Font1", "&Font...", "", -1, "Font1Click"),
                Cmd("Tabs1", "&Tabs...", "", -1, "Tabs1Click"),
            }),
        Sub("Tools1", "&Tools", 20,
            {
                Cmd("InsertSymbol1", "&Insert Symbol...", "Ctrl+I", -1, "InsertSymbol1Click"),
                Cmd("ChangeCase1", "C&hange Case...", "Ctrl+H", -1, "ChangeCase1Click"),
                Sep(),
                Cmd("Sort1", "&Sort", "Ctrl+T", -1, "Sort1Click"),
                Cmd("BlockIndent1", "Block Indent", "Ctrl+Shift+I", -1, "IndentClick"),
                Cmd("BlockUnindent1", "Block Unindent", "Ctrl+Shift+U", -1, "IndentClick"),
                Cmd("Trim1", "Trim &Whitespace...", "", -1, "Trim1Click"),
                Cmd("ExpandTabs1", "&Expand Tabs...", "", -1, "ExpandTabs1Click"),
                Sep(),
                Cmd("Statistics1", "&Statistics...", "Ctrl+D", -1, "Statistics1Click"),
                Sep(),
                Cmd("Options1", "&Options...", "", -1, "Options1Click"),
            }),
        Sep(),
        Cmd("Exit1", "E&xit", "Alt+F4", 24, "Exit1Click"),
    };
}

std::vector<MenuEntry> BuildEditorMenu() {
    return {
        Cmd("Undo2", "&Undo", "", 8, "Undo1Click"),
        Cmd("Cut2", "Cu&t", "", 9, "Cut1Click"),
        Cmd("Copy2", "&Copy", "", 10, "Copy1Click"),
        Cmd("Paste2", "&Paste", "", 11, "Paste1Click"),
        Cmd("Delete2", "&Delete", "", -1, "Delete1Click"),
        Cmd("SelectAll2", "Select &All", "", -1, "SelectAll1Click"),
        Sep(),
        Cmd("Close2", "C&lose Page", "", 5, "Close1Click"),
        Cmd("MovePage1", "&Move Page...", "", -1, "MovePage1Click"),
        Cmd("NewEditWindow1", "&New", "", 0, "New1Click"),
        Cmd("OpenFile1", "&Open File", "", 1, "OpenFile1Click"),
        Cmd("RunTextAtCursor1", "&Run Text", "", -1, "RunTextAtCursor1Click"),
        Sep(),
        Cmd("Properties1", "Op&tions...", "", -1, "Options1Click"),
    };
}

std::vector<ToolButtonEntry> BuildToolButtons() {
    return {
        {"btnNew", "New", "New1Click", 4, 0, false},
        {"btnOpen", "Open", "Open1Click", 28, 1, false},
        {"btnSave", "Save", "Save1Click", 52, 2, false},
        {"btnSaveAs", "Save As", "SaveAs1Click", 84, 3, false},
        {"btnSaveAll", "Save All", "SaveAll1Click", 108, 4, false},
        {"btnClose", "Close", "Close1Click", 132, 5, false},
        {"btnPrint", "Print", "Print1Click", 164, 6, false},
        {"btnPrntPreview", "Print Preview", "Print1Click", 188, 7, false},
        {"btnUndo", "Undo", "Undo1Click", 220, 8, false},
        {"btnCut", "Cut", "Cut1Click", 244, 9, false},
        {"btnCopy", "Copy", "Copy1Click", 268, 10, false},
        {"btnPaste", "Paste", "Paste1Click", 292, 11, false},
        {"btnFind", "Find", "Find1Click", 324, 12, false},
        {"btnReplace", "Replace", "Replace1Click", 348, 13, false},
        {"btnSearchAgain", "Search Again", "SearchAgain1Click", 372, 14, false},
        {"btnWordWrap", "WordWrap", "WordWrap1Click", 404, 15, true},
        // The Run entry has no picture of its own; picture 19 is the one left free.
        {"btnRun", "Run", "Run1Click", 436, 19, false},
    };
}

void Flatten(const std::vector<MenuEntry>& menu, std::vector<const MenuEntry*>& out) {
    for (const auto& entry : menu) {
        out.push_back(&entry);
        Flatten(entry.children, out);
    }
}

}  // namespace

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

std::map<std::string, std::string> ShortcutOwners(const std::vector<MenuEntry>& menu) {
    std::map<std::string, std::string> owners;
    for (const MenuEntry* entry : FlattenMenu(menu)) {
        if (!entry->shortcut.empty())
            owners.emplace(entry->shortcut, entry->name);  // keeps the first
    }
    return owners;
}

}  // namespace vell
