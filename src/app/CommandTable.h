#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Command.h"

namespace vell {

enum class MenuEntryKind { Command, Submenu, Separator };
enum class CheckKind { None, Check, Radio };

/// One entry of a menu as data, so that the built menus can be checked against it.
/// The names are the controls' names of the window's design, kept for finding the
/// built entries; what an entry does is its `command`.
struct MenuEntry {
    MenuEntryKind kind = MenuEntryKind::Command;
    std::optional<Command> command;  ///< set exactly for a command entry
    std::string name;                ///< control name, e.g. "Open1"; may be empty for a separator
    std::string caption;             ///< with its '&' accelerator
    std::string shortcut;            ///< in the "Ctrl+Shift+X" form; empty when none
    std::string alternateShortcut;   ///< a second key that works too, not shown
    int picture = -1;                ///< index in the picture list; -1 when none
    std::string handler;             ///< e.g. "Open1Click"; empty for a submenu without one
    CheckKind check = CheckKind::None;
    std::vector<MenuEntry> children;
};

/// A button of the tool bar, left to right.
struct ToolButtonEntry {
    Command command;
    std::string name;
    std::string hint;
    std::string handler;
    int x = 0;  ///< left edge in the bar, in pixels at 96 dpi
    int picture = -1;
    bool toggle = false;
};

/// Number of pictures in the picture list (indices 0 .. PictureCount - 1).
constexpr int PictureCount = 26;

const std::vector<MenuEntry>& StartMenuEntries();
const std::vector<MenuEntry>& EditorMenuEntries();
const std::vector<ToolButtonEntry>& ToolButtonEntries();

/// Shortcut text -> name of the entry that runs it. When several entries carry the same
/// shortcut, the first in menu order (depth first, top to bottom) gets it; the others
/// only show it.
std::map<std::string, std::string> ShortcutOwners(const std::vector<MenuEntry>& menu);

/// Every entry of the menu and its submenus, depth first, separators included.
std::vector<const MenuEntry*> FlattenMenu(const std::vector<MenuEntry>& menu);

}  // namespace vell
