/*
 * Maps the editor's records and print settings to and from named values in a SettingsStore, under
 * the sections "Settings", "Font" and "Printing". Each read goes through a small helper that
 * checks the value (a range, a colour code, a margin text) and falls back to the default the fresh
 * record already holds. A damaged or hand-edited store therefore still gives usable settings.
 * Writes store every field whether it changed or not, with the same keys the reads use. Document
 * texts cross the store as UTF-8, and margins cross it as locale text through FormatMargin and
 * ParseMargin.
 */
#include "app/SettingsLayout.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "app/FileFilters.h"
#include "base/CodePage.h"
#include "base/ScopeGuard.h"
#include "platform/SettingsStore.h"

namespace vell {
namespace {

constexpr std::string_view kSettings = "Settings";
constexpr std::string_view kFont = "Font";
constexpr std::string_view kPrinting = "Printing";
// The largest low byte a system colour code may carry; IsValidColor refuses any higher one.
constexpr int kLastSystemColor = 30;
// Inches; ParseMargin refuses a larger value.
constexpr double kLargestMargin = 1000.0;

/// An integer within [low, high], else the default.
int ReadInRange(SettingsStore& store, std::string_view section, std::string_view name,
                int defaultValue, int low, int high) {
    // Both bounds are inclusive. With LastTabSize's 1..96, a stored 0 or 97 gives the default,
    // while 1 and 96 are kept. The default itself is not checked.
    const int value = store.ReadInteger(section, name, defaultValue);
    return value >= low && value <= high ? value : defaultValue;
}

ColorValue ReadColor(SettingsStore& store, std::string_view name, ColorValue defaultValue) {
    // Colours are stored as plain integers, so a code IsValidColor refuses, such as an RGB value
    // with its top byte set, gives back the default.
    const ColorValue value = store.ReadInteger(kSettings, name, defaultValue);
    return IsValidColor(value) ? value : defaultValue;
}

/// Document texts are code-page bytes; the store holds UTF-8.
std::string ReadDocumentText(SettingsStore& store, std::string_view section,
                             std::string_view name) {
    return Utf8ToCodePage(store.ReadString(section, name, ""));
}
void WriteDocumentText(SettingsStore& store, std::string_view section, std::string_view name,
                       std::string_view text) {
    // The inverse of ReadDocumentText, so the store holds UTF-8 whatever code page the document
    // texts use.
    store.WriteString(section, name, CodePageToUtf8(text));
}

double ReadMargin(SettingsStore& store, std::string_view name, char separator) {
    // A missing key reads as "1", which parses as 1.0. Unparsable or too-large text, such as "abc"
    // or "2000", also gives 1.0, so every margin defaults to one inch.
    return ParseMargin(store.ReadString(kPrinting, name, "1"), separator).value_or(1.0);
}

}  // namespace

bool IsValidColor(ColorValue code) {
    // Unsigned, so the masks below compare bits whatever the sign of the stored integer.
    const auto bits = static_cast<std::uint32_t>(code);
    // A system colour may carry only the SystemColorBase bits and a low byte up to
    // kLastSystemColor. The base with 5 passes; the base with 31, or with bit 8 set, is refused.
    if (IsSystemColor(code))
        return (bits & ~(SystemColorBase | 0xFFU)) == 0 && (bits & 0xFFU) <= kLastSystemColor;
    // Anything else is RGB: the top byte must be zero, so 0x00FFFFFF passes and 0x01000000 is
    // refused.
    return (bits & 0xFF000000U) == 0;
}

StoredEditorSettings ReadEditorSettings(SettingsStore& store) {
    // Starts from default-constructed records, so each read below falls back to that field's own
    // default.
    StoredEditorSettings s;
    PageDefaults& page = s.pageDefaults;
    page.LastInsertMode = store.ReadBool(kSettings, "LastInsertMode", page.LastInsertMode);
    page.LastWordWrap = store.ReadBool(kSettings, "LastWordWrap", page.LastWordWrap);
    // The enum is read as an integer and checked against 0..2 before the cast, so no out-of-range
    // alignment value is ever made.
    page.LastAlignment = static_cast<TAlignment>(
        ReadInRange(store, kSettings, "LastAlignment", static_cast<int>(page.LastAlignment), 0, 2));
    // A tab size of 0 would leave the tab stops nowhere.
    page.LastTabSize = ReadInRange(store, kSettings, "LastTabSize", page.LastTabSize, 1, 96);

    DocumentSettings& docs = s.documents;
    docs.SaveWithLineBreaks =
        store.ReadBool(kSettings, "SaveWithLineBreaks", docs.SaveWithLineBreaks);
    docs.BackupFiles = store.ReadBool(kSettings, "BackupFiles", docs.BackupFiles);
    docs.TabsAsSpaces = store.ReadBool(kSettings, "TabsAsSpaces", docs.TabsAsSpaces);

    ViewSettings& view = s.view;
    view.ForegroundColor = ReadColor(store, "ForegroundColor", view.ForegroundColor);
    view.BackgroundColor = ReadColor(store, "BackgroundColor", view.BackgroundColor);
    view.MultiLinePages = store.ReadBool(kSettings, "MultiLinePages", view.MultiLinePages);
    view.ShowStatusBar = store.ReadBool(kSettings, "ShowStatusBar", view.ShowStatusBar);
    // Read with an empty default, so a missing key and an empty value both end in the built-in
    // list.
    docs.FileTypes = store.ReadString(kSettings, "FileTypes", "");
    if (docs.FileTypes.empty())
        docs.FileTypes = kBuiltInFileTypes;

    FindOptions& find = s.find;
    find.FindTextAtCursor = store.ReadBool(kSettings, "FindTextAtCursor", find.FindTextAtCursor);
    // Zero is allowed here, unlike the tab size; the upper bound is 50.
    docs.MaxRecentDocs = ReadInRange(store, kSettings, "MaxRecentDocs", docs.MaxRecentDocs, 0, 50);
    docs.AddToShellMenu = store.ReadBool(kSettings, "AddToShellMenu", docs.AddToShellMenu);
    docs.UseFileGroups = store.ReadBool(kSettings, "UseFileGroups", docs.UseFileGroups);
    docs.FileGroupExt = store.ReadString(kSettings, "FileGroupExt", docs.FileGroupExt);
    docs.PurgeNonExistentFiles =
        store.ReadBool(kSettings, "PurgeNonExistentFiles", docs.PurgeNonExistentFiles);
    // Only the exact stored value 666 turns this on; any other value, or none, turns it off. The
    // write side stores 666 or 0.
    view.ShowEasterEgg = store.ReadInteger(kSettings, "ShowEasterEgg", 0) == 666;
    find.FindMatchCase = store.ReadBool(kSettings, "FindMatchCase", find.FindMatchCase);
    find.FindFromCursor = store.ReadBool(kSettings, "FindFromCursor", find.FindFromCursor);
    find.FindAsciiCodes = store.ReadBool(kSettings, "FindAsciiCodes", find.FindAsciiCodes);
    find.FindReplaceAll = store.ReadBool(kSettings, "FindReplaceAll", find.FindReplaceAll);
    find.FindInAllFiles = store.ReadBool(kSettings, "FindInAllFiles", find.FindInAllFiles);
    // The find and replace texts are document text, so they pass through the code-page conversion
    // rather than a plain string read.
    find.FindEditText = ReadDocumentText(store, kSettings, "FindEditText");
    find.ReplaceEditText = ReadDocumentText(store, kSettings, "ReplaceEditText");
    docs.PrintSelectedText = store.ReadBool(kSettings, "PrintSelectedText", docs.PrintSelectedText);
    ToolSettings& tools = s.tools;
    tools.TrimLeft = store.ReadBool(kSettings, "TrimLeft", tools.TrimLeft);
    tools.TrimRight = store.ReadBool(kSettings, "TrimRight", tools.TrimRight);
    find.PromptOnReplace = store.ReadBool(kSettings, "PromptOnReplace", find.PromptOnReplace);
    tools.IndentLength = ReadInRange(store, kSettings, "IndentLength", tools.IndentLength, 1, 99);
    docs.OpenInPagesDir = store.ReadBool(kSettings, "OpenInPagesDir", docs.OpenInPagesDir);
    docs.KeepLineEnds = store.ReadBool(kSettings, "KeepLineEnds", docs.KeepLineEnds);
    docs.ReadUtf8 = store.ReadBool(kSettings, "ReadUtf8", docs.ReadUtf8);
    docs.NewLineEnds = static_cast<LineEndStyle>(
        ReadInRange(store, kSettings, "NewLineEnds", static_cast<int>(docs.NewLineEnds), 0, 2));
    docs.NewEncoding = static_cast<TextEncoding>(
        ReadInRange(store, kSettings, "NewEncoding", static_cast<int>(docs.NewEncoding), 0, 1));

    FontSettings& font = view.Font;
    font.Name = store.ReadString(kFont, "Name", font.Name);
    // An empty stored name is replaced by the default FontSettings name, so the view never gets an
    // empty font name.
    if (font.Name.empty())
        font.Name = FontSettings().Name;
    // Font size is accepted from 1 to 999; anything else keeps the default.
    font.Size = ReadInRange(store, kFont, "Size", font.Size, 1, 999);
    font.Bold = store.ReadBool(kFont, "Bold", font.Bold);
    font.Italic = store.ReadBool(kFont, "Italic", font.Italic);
    return s;
}

// The keys and sections match ReadEditorSettings one for one. Colours and ranged integers are
// written as held, without checks; an invalid value is replaced only on the next read. FileTypes
// is stored as held, so after reading an empty value the built-in list gets written.
void WriteEditorSettings(SettingsStore& store, const StoredEditorSettings& s) {
    const PageDefaults& page = s.pageDefaults;
    const DocumentSettings& docs = s.documents;
    const ToolSettings& tools = s.tools;
    const ViewSettings& view = s.view;
    const FindOptions& find = s.find;
    store.WriteBool(kSettings, "LastInsertMode", page.LastInsertMode);
    store.WriteBool(kSettings, "LastWordWrap", page.LastWordWrap);
    store.WriteInteger(kSettings, "LastAlignment", static_cast<int>(page.LastAlignment));
    store.WriteInteger(kSettings, "LastTabSize", page.LastTabSize);
    store.WriteBool(kSettings, "SaveWithLineBreaks", docs.SaveWithLineBreaks);
    store.WriteBool(kSettings, "BackupFiles", docs.BackupFiles);
    store.WriteBool(kSettings, "TabsAsSpaces", docs.TabsAsSpaces);
    store.WriteBool(kSettings, "FindTextAtCursor", find.FindTextAtCursor);
    store.WriteInteger(kSettings, "ForegroundColor", view.ForegroundColor);
    store.WriteInteger(kSettings, "BackgroundColor", view.BackgroundColor);
    store.WriteBool(kSettings, "MultiLinePages", view.MultiLinePages);
    store.WriteBool(kSettings, "ShowStatusBar", view.ShowStatusBar);
    store.WriteString(kSettings, "FileTypes", docs.FileTypes);
    store.WriteInteger(kSettings, "MaxRecentDocs", docs.MaxRecentDocs);
    store.WriteBool(kSettings, "AddToShellMenu", docs.AddToShellMenu);
    store.WriteBool(kSettings, "UseFileGroups", docs.UseFileGroups);
    store.WriteString(kSettings, "FileGroupExt", docs.FileGroupExt);
    store.WriteBool(kSettings, "PurgeNonExistentFiles", docs.PurgeNonExistentFiles);
    store.WriteInteger(kSettings, "ShowEasterEgg", view.ShowEasterEgg ? 666 : 0);
    store.WriteBool(kSettings, "FindMatchCase", find.FindMatchCase);
    store.WriteBool(kSettings, "FindFromCursor", find.FindFromCursor);
    store.WriteBool(kSettings, "FindAsciiCodes", find.FindAsciiCodes);
    store.WriteBool(kSettings, "FindReplaceAll", find.FindReplaceAll);
    store.WriteBool(kSettings, "FindInAllFiles", find.FindInAllFiles);
    WriteDocumentText(store, kSettings, "FindEditText", find.FindEditText);
    WriteDocumentText(store, kSettings, "ReplaceEditText", find.ReplaceEditText);
    store.WriteBool(kSettings, "PrintSelectedText", docs.PrintSelectedText);
    store.WriteBool(kSettings, "TrimLeft", tools.TrimLeft);
    store.WriteBool(kSettings, "TrimRight", tools.TrimRight);
    store.WriteBool(kSettings, "PromptOnReplace", find.PromptOnReplace);
    store.WriteInteger(kSettings, "IndentLength", tools.IndentLength);
    store.WriteBool(kSettings, "OpenInPagesDir", docs.OpenInPagesDir);
    store.WriteBool(kSettings, "KeepLineEnds", docs.KeepLineEnds);
    store.WriteBool(kSettings, "ReadUtf8", docs.ReadUtf8);
    store.WriteInteger(kSettings, "NewLineEnds", static_cast<int>(docs.NewLineEnds));
    store.WriteInteger(kSettings, "NewEncoding", static_cast<int>(docs.NewEncoding));

    store.WriteString(kFont, "Name", view.Font.Name);
    store.WriteInteger(kFont, "Size", view.Font.Size);
    store.WriteBool(kFont, "Bold", view.Font.Bold);
    store.WriteBool(kFont, "Italic", view.Font.Italic);
}

PrintSettings ReadPrintSettings(SettingsStore& store, char decimalSeparator) {
    PrintSettings p;
    p.MarginLeft = ReadMargin(store, "MarginLeft", decimalSeparator);
    p.MarginRight = ReadMargin(store, "MarginRight", decimalSeparator);
    p.MarginTop = ReadMargin(store, "MarginTop", decimalSeparator);
    p.MarginBottom = ReadMargin(store, "MarginBottom", decimalSeparator);
    // Each border key that reads true adds its border. A false or missing key adds nothing and
    // removes nothing the default record holds.
    const std::pair<std::string_view, TPageBorder> borders[] = {
        {"LeftBorder", TPageBorder::pbLeft},
        {"RightBorder", TPageBorder::pbRight},
        {"TopBorder", TPageBorder::pbTop},
        {"BottomBorder", TPageBorder::pbBottom},
    };
    for (const auto& [name, border] : borders) {
        if (store.ReadBool(kPrinting, name, false))
            p.PageBorders.Include(border);
    }
    p.FriendlyHeader = ReadDocumentText(store, kPrinting, "Header");
    p.FriendlyFooter = ReadDocumentText(store, kPrinting, "Footer");
    p.WordWrap = store.ReadBool(kPrinting, "WrapLines", p.WordWrap);
    // A missing key gives portrait, not the default record's orientation.
    p.Orientation = store.ReadBool(kPrinting, "Landscape", false) ? TPrinterOrientation::poLandscape
                                                                  : TPrinterOrientation::poPortrait;
    // Copies are accepted from 1 to 9999; the zoom percent below, from 1 to 1000.
    p.Copies = ReadInRange(store, kPrinting, "Copies", p.Copies, 1, 9999);
    p.Collate = store.ReadBool(kPrinting, "Collate", p.Collate);
    // As with the editor font, an empty stored name falls back to the default PrintSettings font
    // name.
    p.FontName = store.ReadString(kPrinting, "FontName", p.FontName);
    if (p.FontName.empty())
        p.FontName = PrintSettings().FontName;
    p.FontSize = ReadInRange(store, kPrinting, "FontSize", p.FontSize, 1, 999);
    p.FontBold = store.ReadBool(kPrinting, "FontBold", p.FontBold);
    p.FontItalic = store.ReadBool(kPrinting, "FontItalic", p.FontItalic);
    p.ZoomPercent = ReadInRange(store, kPrinting, "ZoomPercent", p.ZoomPercent, 1, 1000);
    return p;
}

// Margins are written with the caller's separator. ParseMargin also takes '.' and ',', so a store
// written under another locale still reads back.
void WritePrintSettings(SettingsStore& store, const PrintSettings& p, char decimalSeparator) {
    store.WriteString(kPrinting, "MarginLeft", FormatMargin(p.MarginLeft, decimalSeparator));
    store.WriteString(kPrinting, "MarginRight", FormatMargin(p.MarginRight, decimalSeparator));
    store.WriteString(kPrinting, "MarginTop", FormatMargin(p.MarginTop, decimalSeparator));
    store.WriteString(kPrinting, "MarginBottom", FormatMargin(p.MarginBottom, decimalSeparator));
    store.WriteBool(kPrinting, "LeftBorder", p.PageBorders.Contains(TPageBorder::pbLeft));
    store.WriteBool(kPrinting, "RightBorder", p.PageBorders.Contains(TPageBorder::pbRight));
    store.WriteBool(kPrinting, "TopBorder", p.PageBorders.Contains(TPageBorder::pbTop));
    store.WriteBool(kPrinting, "BottomBorder", p.PageBorders.Contains(TPageBorder::pbBottom));
    WriteDocumentText(store, kPrinting, "Header", p.FriendlyHeader);
    WriteDocumentText(store, kPrinting, "Footer", p.FriendlyFooter);
    store.WriteBool(kPrinting, "WrapLines", p.WordWrap);
    store.WriteBool(kPrinting, "Landscape", p.Orientation == TPrinterOrientation::poLandscape);
    store.WriteInteger(kPrinting, "Copies", p.Copies);
    store.WriteBool(kPrinting, "Collate", p.Collate);
    store.WriteString(kPrinting, "FontName", p.FontName);
    store.WriteInteger(kPrinting, "FontSize", p.FontSize);
    store.WriteBool(kPrinting, "FontBold", p.FontBold);
    store.WriteBool(kPrinting, "FontItalic", p.FontItalic);
    store.WriteInteger(kPrinting, "ZoomPercent", p.ZoomPercent);
}

std::string FormatMargin(double inches, char decimalSeparator) {
    // A NaN or infinite margin is written as "1.00", so the stored text always parses again.
    if (!std::isfinite(inches))
        inches = 1.0;
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", inches);
    std::string result = text;
    // printf follows the C locale, whatever the user's.
    for (char& c : result) {
        // For example, 0.5 with ',' becomes "0,50".
        if (c == '.')
            c = decimalSeparator;
    }
    return result;
}

std::optional<double> ParseMargin(std::string_view text, char decimalSeparator) {
    // Only spaces are trimmed, from both ends. Text of spaces alone becomes empty and is refused
    // below.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    std::string plain(text);
    int separators = 0;
    for (char& c : plain) {
        // The locale separator, '.' and ',' each count as one separator and become '.'. So "1,5"
        // parses as 1.5 under a '.' locale. Any other character, including '-' or '+', refuses the
        // text, so no negative margin ever parses.
        if (c == decimalSeparator || c == '.' || c == ',') {
            c = '.';
            ++separators;
        } else if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    // "1.2.3" and "1,2.3" are refused here, as are an empty text and a lone separator.
    if (separators > 1 || plain.empty() || plain == ".")
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // from_chars must consume the whole text. The negated comparison keeps 1000 and refuses 1500.
    if (error != std::errc() || end != plain.data() + plain.size() || !(value <= kLargestMargin))
        return std::nullopt;
    return value;
}

bool ReadMailInstalled(SettingsStore& store) {
    // The root is switched for this one read only. The guard puts the previous root back on every
    // exit, including an exception from the read.
    const SettingsRoot previous = store.Root();
    store.SetRoot(SettingsRoot::LocalMachine);
    const ScopeGuard restoreRoot([&] { store.SetRoot(previous); });
    // A missing value reads as "", which differs from "0", so a machine without the value counts
    // as installed.
    return store.ReadString("MAPI", "Installed", "") != "0";
}

}  // namespace vell
