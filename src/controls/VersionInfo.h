#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace vell {

/// A version block has no entry where one is required.
class EResNotFound : public std::runtime_error {
    using std::runtime_error::runtime_error;
};
/// An index outside a table.
class EInvalidOperation : public std::runtime_error {
    using std::runtime_error::runtime_error;
};
/// A value that cannot be converted.
class EConvertError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The fixed part of a version block, field for field in its stored order.
struct FixedFileInfo {
    std::uint32_t dwSignature = 0xFEEF04BD;
    std::uint32_t dwStrucVersion = 0x00010000;
    std::uint32_t dwFileVersionMS = 0;
    std::uint32_t dwFileVersionLS = 0;
    std::uint32_t dwProductVersionMS = 0;
    std::uint32_t dwProductVersionLS = 0;
    std::uint32_t dwFileFlagsMask = 0;
    std::uint32_t dwFileFlags = 0;
    std::uint32_t dwFileOS = 0;
    std::uint32_t dwFileType = 0;
    std::uint32_t dwFileSubtype = 0;
    std::uint32_t dwFileDateMS = 0;
    std::uint32_t dwFileDateLS = 0;
};

/// A whole version block: the fixed part and the string tables, each table under its
/// translation key (language and code page as eight hex digits, "040904E4").
struct VersionResource {
    FixedFileInfo Fixed;
    std::map<std::string, std::map<std::string, std::string>> StringTables;
};

/// The translation whose strings are read; no other is looked at.
inline constexpr const char* VersionTranslation = "040904E4";

/// The version block built into this program (from the project version and the
/// program's version data file).
const VersionResource& ProgramVersionResource();

/// The file this process runs from, as bytes; empty when it cannot be found.
std::string ProgramFileName();

/// The version block of a file. Linux executables carry none, so only the program's
/// own file has one: the table built into it.
std::optional<VersionResource> ReadVersionResource(const std::string& fileName);

/// A 64-bit file time (100 ns units since 1 January 1601) as a date-time value: days
/// since 30 December 1899, the fraction the time of day to the millisecond. Fails with
/// EConvertError for a time past the range that calendar fields can hold.
double FileTimeToDateTime(std::uint64_t fileTime);

/// Reads the version data of one file.
class TVersionInfo {
public:
    /// Fails with EResNotFound when the file has no version block.
    explicit TVersionInfo(const std::string& fileName);
    explicit TVersionInfo(std::optional<VersionResource> resource);

    std::string GetString(const std::string& name) const;
    std::string GetPredefinedString(int index) const;
    std::uint16_t GetWordValue(int index) const;
    std::uint32_t GetDoubleWordValue(int index) const;
    double GetFileDate() const;
    void CheckValid() const;

private:
    std::optional<VersionResource> resource_;
};

}  // namespace vell
