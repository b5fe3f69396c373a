#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>

namespace vell {

/// True when replacing the existing file `target` (whose status is `st`) by renaming a
/// new file over it would change what the user did not ask to change, or could not be
/// done: it has more than one hard link, its folder may not be written, its folder is
/// sticky and neither it nor the folder is ours, or its owner or group is one this
/// user could not give the new file.
bool MustWriteInPlace(const std::string& target, const struct stat& st);

/// Overwrites the content of the existing regular file `target` with the first `size`
/// bytes of the open file `source`, keeping its owner, group, mode, hard links and
/// extended attributes. The new size is reserved first, so that a full disk fails
/// before any byte changes; the old content is kept first, as the ".BAK" file when
/// `keepBackup` is set, else as a private copy that goes once the write succeeded. On
/// a failure after the file began to change, the old content is written back. Throws
/// EFileError with the reason, saying whether the old content came back.
void WriteInPlace(const std::string& target, int source, std::uint64_t size, bool keepBackup);

}  // namespace vell
