#pragma once

#include <cstdint>
#include <string>

#include "text/TextControl.h"

namespace vell {

// The main window's settings as value records, each read and written whole by the
// settings store and the Options dialog. The defaults here are the program's defaults.

/// What a new page starts with; the commands that change a page's mode, wrap,
/// alignment or tab size also set it here, so the next page follows.
struct PageDefaults {
    bool LastInsertMode = true;
    bool LastWordWrap = true;
    TAlignment LastAlignment = TAlignment::taLeftJustify;
    int LastTabSize = 8;

    bool operator==(const PageDefaults&) const = default;
};

/// How documents are opened, saved and remembered.
struct DocumentSettings {
    bool SaveWithLineBreaks = false;
    bool BackupFiles = false;
    bool TabsAsSpaces = false;
    std::string FileTypes;  ///< the file dialogs' filter list; empty: the built-in one
    int MaxRecentDocs = 10;
    bool AddToShellMenu = true;
    bool UseFileGroups = true;
    std::string FileGroupExt = ".GRU";
    bool PurgeNonExistentFiles = true;
    bool OpenInPagesDir = true;
    bool PrintSelectedText = true;  ///< Print prints only the selection when there is one

    bool operator==(const DocumentSettings&) const = default;
};

/// The line tools' last answers.
struct ToolSettings {
    bool TrimLeft = true;
    bool TrimRight = true;
    int IndentLength = 1;  ///< spaces that Block Indent adds and Block Unindent removes

    bool operator==(const ToolSettings&) const = default;
};

/// The editor font as it is kept: no style but bold and italic.
struct FontSettings {
    std::string Name = "Courier New";
    int Size = 10;  ///< points
    bool Bold = false;
    bool Italic = false;

    bool operator==(const FontSettings&) const = default;
};

/// A colour as the settings keep it: a system colour (SystemColorBase plus the system
/// colour's index) or an RGB value 0x00BBGGRR, stored as a signed 32-bit integer.
using ColorValue = std::int32_t;

constexpr std::uint32_t SystemColorBase = 0x80000000U;
constexpr int SystemColorWindow = 5;
constexpr int SystemColorWindowText = 8;

constexpr ColorValue SystemColor(int index) {
    return static_cast<ColorValue>(SystemColorBase + static_cast<std::uint32_t>(index));
}
constexpr bool IsSystemColor(ColorValue color) {
    return (static_cast<std::uint32_t>(color) & SystemColorBase) != 0;
}
constexpr int SystemColorIndex(ColorValue color) {
    return static_cast<int>(static_cast<std::uint32_t>(color) & 0xFFU);
}
constexpr ColorValue RgbColor(int red, int green, int blue) {
    return static_cast<ColorValue>(static_cast<std::uint32_t>(red & 0xFF) |
                                   static_cast<std::uint32_t>(green & 0xFF) << 8 |
                                   static_cast<std::uint32_t>(blue & 0xFF) << 16);
}
constexpr int RedOf(ColorValue color) {
    return static_cast<int>(static_cast<std::uint32_t>(color) & 0xFFU);
}
constexpr int GreenOf(ColorValue color) {
    return static_cast<int>(static_cast<std::uint32_t>(color) >> 8 & 0xFFU);
}
constexpr int BlueOf(ColorValue color) {
    return static_cast<int>(static_cast<std::uint32_t>(color) >> 16 & 0xFFU);
}

/// How every page looks.
struct ViewSettings {
    FontSettings Font;
    ColorValue ForegroundColor = SystemColor(SystemColorWindowText);
    ColorValue BackgroundColor = SystemColor(SystemColorWindow);
    bool MultiLinePages = false;
    bool ShowStatusBar = true;
    bool ShowEasterEgg = false;  ///< the hidden picture on the About tab

    bool operator==(const ViewSettings&) const = default;
};

}  // namespace vell
