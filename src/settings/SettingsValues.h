#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/SettingsStore.h"

namespace vell {

/// A stored integer: optional sign and decimal digits, blanks around them allowed,
/// within the signed 32-bit range. Anything else is not an integer.
std::optional<int> ParseSettingsInteger(std::string_view text);

/// The text form of an integer and of a boolean ("1" or "0").
std::string FormatSettingsInteger(int value);
std::string FormatSettingsBool(bool value);

/// A store whose values are all text: the typed reads and writes of SettingsStore
/// with the text forms above, over two primitives a concrete store provides. A value
/// that is missing, or not an integer where one is expected, reads as the default.
class TextSettingsStore : public SettingsStore {
public:
    bool ReadBool(std::string_view section, std::string_view name, bool defaultValue) override;
    int ReadInteger(std::string_view section, std::string_view name, int defaultValue) override;
    std::string ReadString(std::string_view section, std::string_view name,
                           std::string_view defaultValue) override;
    void WriteBool(std::string_view section, std::string_view name, bool value) override;
    void WriteInteger(std::string_view section, std::string_view name, int value) override;
    void WriteString(std::string_view section, std::string_view name,
                     std::string_view value) override;

protected:
    virtual std::optional<std::string> ReadText(std::string_view section,
                                                std::string_view name) = 0;
    virtual void WriteText(std::string_view section, std::string_view name,
                           std::string_view value) = 0;
};

}  // namespace vell
