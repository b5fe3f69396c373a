#pragma once

#include <map>
#include <string>
#include <utility>

#include "settings/SettingsValues.h"

namespace vell::test {

/// A settings store in memory, values as text as the real one keeps them. Link
/// vell_settings to use it.
class FakeSettingsStore final : public TextSettingsStore {
public:
    using Key = std::pair<std::string, std::string>;

    void EraseSection(std::string_view section) override {
        std::erase_if(values, [&](const auto& entry) { return entry.first.first == section; });
    }
    void SetRoot(SettingsRoot root) override { root_ = root; }
    SettingsRoot Root() const override { return root_; }
    /// Throws ESettingsStore with `flushError` when it is set, as a full disk would.
    void Flush() override {
        if (!flushError.empty())
            throw ESettingsStore(flushError);
    }

    std::map<Key, std::string> values;  ///< (section, name) -> text, current-user root
    std::string flushError;

protected:
    std::optional<std::string> ReadText(std::string_view section, std::string_view name) override {
        const auto found = values.find(Key(section, name));
        if (root_ != SettingsRoot::CurrentUser || found == values.end())
            return std::nullopt;
        return found->second;
    }
    void WriteText(std::string_view section, std::string_view name,
                   std::string_view value) override {
        values[Key(section, name)] = std::string(value);
    }

private:
    SettingsRoot root_ = SettingsRoot::CurrentUser;
};

}  // namespace vell::test
