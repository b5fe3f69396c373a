#pragma once

#include <string>
#include <string_view>

namespace vell {

// File names are the file system's own bytes (UTF-8 on the desktop); '/' separates
// folders.

/// The extension from the last dot of the last path component on, dot included; empty
/// when that component has no dot but a leading one (".bashrc" has no extension).
std::string FileExtension(std::string_view name);

/// The name without its folder part.
std::string ExtractFileName(std::string_view name);

/// The folder part without the final '/'; empty for a bare name, "/" for the root.
std::string ExtractFileDir(std::string_view name);

/// The name with its extension replaced by ".BAK" (appended when it has none).
std::string BackupFileName(std::string_view name);

/// A name chosen in the Save dialog: ".txt" is appended when the last component has
/// no dot at all ("report" -> "report.txt", "report." stays).
std::string WithDefaultExtension(std::string_view name);

/// Leading and trailing spaces and control characters (bytes up to 32) removed.
std::string TrimName(std::string_view name);

/// True when both extensions are equal without regard to ASCII letter case.
bool SameExtension(std::string_view a, std::string_view b);

/// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(std::string_view bytes);

/// A file name as text for a store that holds only UTF-8: valid names as they are,
/// other byte sequences (and names that look like the encoded form) as ":hex:" and
/// their bytes in hexadecimal. StoredTextToFileName gives the same bytes back.
std::string FileNameToStoredText(std::string_view name);
std::string StoredTextToFileName(std::string_view text);

}  // namespace vell
