/*
 * Gives read access to a program's version block. ReadVersionResource returns a copy of the block
 * built into this program, and only when the file asked for is the running executable.
 * TVersionInfo holds that optional block and runs CheckValid in its constructor, so a missing
 * block throws EResNotFound at once. Its getters read strings from the one translation table, read
 * words and flags by 1-based index, and convert the file date to days with a time-of-day fraction.
 */
#include "controls/VersionInfo.h"

#include <array>
#include <filesystem>
#include <system_error>

namespace vell {

namespace {

// The order of GetPredefinedString's 1-based index: 1 is the first name here, 8 the last.
constexpr std::array<const char*, 8> PredefinedNames = {
    "CompanyName",    "FileDescription",  "FileVersion", "InternalName",
    "LegalCopyright", "OriginalFilename", "ProductName", "ProductVersion"};

// The upper 16 bits: 0x00020003 gives 2, and LowWord gives 3.
std::uint16_t HighWord(std::uint32_t value) {
    return static_cast<std::uint16_t>(value >> 16);
}
std::uint16_t LowWord(std::uint32_t value) {
    return static_cast<std::uint16_t>(value & 0xFFFF);
}

// Days from 1 January 1601 to 30 December 1899, the two epochs.
constexpr std::int64_t FileTimeEpochToDateTimeEpochDays = 109205;
// A file time counts 100 ns units, so 10000 make one millisecond.
constexpr std::uint64_t FileTimeUnitsPerMillisecond = 10000;
constexpr std::uint64_t MillisecondsPerDay = 86400000;

}  // namespace

std::string ProgramFileName() {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

std::optional<VersionResource> ReadVersionResource(const std::string& fileName) {
    const std::string self = ProgramFileName();
    if (self.empty() || fileName.empty())
        return std::nullopt;
    std::error_code error;
    // equivalent compares the files themselves, so a symlink or relative path to the executable
    // still matches; a missing file sets the error and yields nothing.
    if (!std::filesystem::equivalent(fileName, self, error) || error)
        return std::nullopt;
    return ProgramVersionResource();
}

double FileTimeToDateTime(std::uint64_t fileTime) {
    // The calendar conversion holds times up to the largest signed 64-bit value.
    if (fileTime > 0x7FFFFFFFFFFFFFFFULL)
        throw EConvertError("FileTimeToSystemTime() failed");
    // Integer division drops the sub-millisecond part. Example: 109206 days and 12 hours give days
    // 109206 and 43200000 ms, so the result is 1 + 0.5 = 1.5.
    const std::uint64_t milliseconds = fileTime / FileTimeUnitsPerMillisecond;
    const auto days = static_cast<std::int64_t>(milliseconds / MillisecondsPerDay);
    const auto timeOfDay = static_cast<double>(milliseconds % MillisecondsPerDay);
    return static_cast<double>(days - FileTimeEpochToDateTimeEpochDays) +
           timeOfDay / static_cast<double>(MillisecondsPerDay);
}

TVersionInfo::TVersionInfo(const std::string& fileName)
    : TVersionInfo(ReadVersionResource(fileName)) {}

TVersionInfo::TVersionInfo(std::optional<VersionResource> resource)
    : resource_(std::move(resource)) {
    CheckValid();
}

void TVersionInfo::CheckValid() const {
    if (!resource_)
        throw EResNotFound("Version resource pointers uninitialized");
}

std::string TVersionInfo::GetString(const std::string& name) const {
    CheckValid();
    const auto table = resource_->StringTables.find(VersionTranslation);
    // A missing table or name gives an empty string, not an exception.
    if (table == resource_->StringTables.end())
        return {};
    const auto value = table->second.find(name);
    if (value == table->second.end())
        return {};
    // A stored value ends at its first NUL, as the block keeps it.
    return value->second.substr(0, value->second.find('\0'));
}

std::string TVersionInfo::GetPredefinedString(int index) const {
    CheckValid();
    // Index 3 reads "FileVersion"; 0 or 9 throws.
    if (index < 1 || index > static_cast<int>(PredefinedNames.size()))
        throw EInvalidOperation("Invalid string index value: " + std::to_string(index));
    return GetString(PredefinedNames[static_cast<std::size_t>(index - 1)]);
}

std::uint16_t TVersionInfo::GetWordValue(int index) const {
    CheckValid();
    const FixedFileInfo& f = resource_->Fixed;
    switch (index) {
        case 1:
            return HighWord(f.dwFileVersionMS);
        case 2:
            return LowWord(f.dwFileVersionMS);
        case 3:
            return HighWord(f.dwFileVersionLS);
        case 4:
            return LowWord(f.dwFileVersionLS);
        case 5:
            return HighWord(f.dwProductVersionMS);
        case 6:
            return LowWord(f.dwProductVersionMS);
        case 7:
            return HighWord(f.dwProductVersionLS);
        case 8:
            return LowWord(f.dwProductVersionLS);
        default:
            throw EInvalidOperation("Invalid WORD index value: " + std::to_string(index));
    }
}

std::uint32_t TVersionInfo::GetDoubleWordValue(int index) const {
    CheckValid();
    const FixedFileInfo& f = resource_->Fixed;
    switch (index) {
        case 1:
            return f.dwSignature;
        case 2:
            return f.dwStrucVersion;
        case 3:
            return f.dwFileFlagsMask;
        case 4:
            return f.dwFileFlags;
        case 5:
            return f.dwFileOS;
        case 6:
            return f.dwFileType;
        case 7:
            return f.dwFileSubtype;
        default:
            throw EInvalidOperation("Invalid DWORD index value: " + std::to_string(index));
    }
}

double TVersionInfo::GetFileDate() const {
    CheckValid();
    const FixedFileInfo& f = resource_->Fixed;
    // Any other pair goes through, so a time past the signed range still throws, from
    // FileTimeToDateTime.
    if (f.dwFileDateMS == 0 && f.dwFileDateLS == 0)
        throw EConvertError("Version date info is zero");
    // The high half fills bits 32 to 63.
    return FileTimeToDateTime(static_cast<std::uint64_t>(f.dwFileDateMS) << 32 | f.dwFileDateLS);
}

}  // namespace vell
