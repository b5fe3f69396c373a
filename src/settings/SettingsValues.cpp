/*
 * Converts settings values to and from text and implements TextSettingsStore's typed reads and
 * writes over its ReadText and WriteText primitives. Booleans are stored as "1" or "0" and
 * integers as decimal text, and unparsable text falls back to the caller's default.
 */
#include "settings/SettingsValues.h"

#include <charconv>

namespace vell {

// Trims spaces and tabs and drops one leading '+', which from_chars rejects, then requires
// from_chars to consume every character. " +42 " gives 42; "", "4x", "++4" and values beyond int
// give nullopt.
std::optional<int> ParseSettingsInteger(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string FormatSettingsInteger(int value) {
    return std::to_string(value);
}

std::string FormatSettingsBool(bool value) {
    return value ? "1" : "0";
}

bool TextSettingsStore::ReadBool(std::string_view section, std::string_view name,
                                 bool defaultValue) {
    const auto text = ReadText(section, name);
    const auto value = text ? ParseSettingsInteger(*text) : std::nullopt;
    // Any nonzero integer reads as true, so "2" is true; "true" is not an integer and gives the
    // default.
    return value ? *value != 0 : defaultValue;
}

int TextSettingsStore::ReadInteger(std::string_view section, std::string_view name,
                                   int defaultValue) {
    const auto text = ReadText(section, name);
    const auto value = text ? ParseSettingsInteger(*text) : std::nullopt;
    return value.value_or(defaultValue);
}

std::string TextSettingsStore::ReadString(std::string_view section, std::string_view name,
                                          std::string_view defaultValue) {
    auto text = ReadText(section, name);
    // A stored empty string comes back empty; only a missing value gives the default.
    return text ? std::move(*text) : std::string(defaultValue);
}

void TextSettingsStore::WriteBool(std::string_view section, std::string_view name, bool value) {
    WriteText(section, name, FormatSettingsBool(value));
}

void TextSettingsStore::WriteInteger(std::string_view section, std::string_view name, int value) {
    WriteText(section, name, FormatSettingsInteger(value));
}

void TextSettingsStore::WriteString(std::string_view section, std::string_view name,
                                    std::string_view value) {
    WriteText(section, name, value);
}

}  // namespace vell
