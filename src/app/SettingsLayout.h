#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/EditorSettings.h"
#include "print/PrintSettings.h"
#include "search/FindOptions.h"

namespace vell {

class SettingsStore;

/// What the sections "Settings" and "Font" hold: the main window's records.
struct StoredEditorSettings {
    PageDefaults pageDefaults;
    DocumentSettings documents;
    ToolSettings tools;
    ViewSettings view;
    FindOptions find;

    bool operator==(const StoredEditorSettings&) const = default;
};

/// Reads "Settings" and "Font". Every value that is missing, not a decimal integer where
/// one is expected, or out of its range falls back to its default; an empty FileTypes
/// becomes the built-in list, which the next write then stores.
StoredEditorSettings ReadEditorSettings(SettingsStore& store);
/// Writes every value of "Settings" and "Font", changed or not.
void WriteEditorSettings(SettingsStore& store, const StoredEditorSettings& settings);

/// Reads and writes "Printing"; margins are inches in fixed-point text with the locale's
/// decimal separator.
PrintSettings ReadPrintSettings(SettingsStore& store, char decimalSeparator);
void WritePrintSettings(SettingsStore& store, const PrintSettings& settings, char decimalSeparator);

/// Two decimals with `decimalSeparator`: one inch is "1.00" or "1,00".
std::string FormatMargin(double inches, char decimalSeparator);
/// A margin text: digits with at most one separator, which may be the locale's or, for a
/// file written under another locale, a point or a comma. Nothing for any other text,
/// and for a negative or unreasonably large margin.
std::optional<double> ParseMargin(std::string_view text, char decimalSeparator);

/// Whether a colour code is one the program can show: an RGB value or a known system
/// colour.
bool IsValidColor(ColorValue code);

/// The machine-wide "Installed" value of the mail section; only "0" means the mail
/// interface is not installed. Reads the machine-wide root and returns to the store's
/// previous root.
bool ReadMailInstalled(SettingsStore& store);

}  // namespace vell
