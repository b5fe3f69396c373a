#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vell {

/// Where a store's sections live: the user's own settings, the machine-wide ones
/// (read only), or the file-type associations (nothing is stored there on the desktop).
enum class SettingsRoot { CurrentUser, LocalMachine, Classes };

/// The store could not be read or written; the message says why and where.
class ESettingsStore : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The program's settings: named text values in sections. Every value is stored as
/// text; booleans as "0" and "1", integers in decimal. A missing or unreadable value
/// reads as the default given. Strings are UTF-8 (document text is converted from the
/// code page by the caller).
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual bool ReadBool(std::string_view section, std::string_view name, bool defaultValue) = 0;
    virtual int ReadInteger(std::string_view section, std::string_view name, int defaultValue) = 0;
    virtual std::string ReadString(std::string_view section, std::string_view name,
                                   std::string_view defaultValue) = 0;

    virtual void WriteBool(std::string_view section, std::string_view name, bool value) = 0;
    virtual void WriteInteger(std::string_view section, std::string_view name, int value) = 0;
    virtual void WriteString(std::string_view section, std::string_view name,
                             std::string_view value) = 0;

    /// Removes the section with all its values.
    virtual void EraseSection(std::string_view section) = 0;

    /// Moves the store to another root; later reads and writes go there.
    virtual void SetRoot(SettingsRoot root) = 0;
    virtual SettingsRoot Root() const = 0;

    /// Puts every write on disk. Throws ESettingsStore when the store refuses.
    virtual void Flush() = 0;
};

}  // namespace vell
