#pragma once

#include <string>

namespace vell {

/// A file being written before it takes its place. Anonymous (O_TMPFILE) where the
/// file system allows, so that a killed program leaves nothing behind; otherwise a
/// short hidden name that carries the process id and is listed in the private folder,
/// so that a later start can remove it (RemoveLeftoverTempFiles).
struct StagingFile {
    int fd = -1;       ///< open for reading and writing
    std::string name;  ///< empty while anonymous
};

/// Creates a staging file in `folder`, mode 0666 filtered by the umask. Returns the
/// errno value on failure, 0 on success.
int CreateStagingFile(const std::string& folder, StagingFile& file);

/// Gives an anonymous staging file a (temporary, listed) name in `folder`; a named one
/// keeps its name. Returns 0 or an errno value.
int NameStagingFile(const std::string& folder, StagingFile& file);

/// A second, listed staging name in `folder` for the existing file `source` (a hard
/// link). Returns 0 or an errno value.
int LinkUnderStagingName(const std::string& source, const std::string& folder, std::string& name);

/// Closes the file and removes its name, if any, and its listing.
void DiscardStagingFile(StagingFile& file);

/// Forgets the listing of a staging name that has been renamed away.
void ForgetStagingName(const std::string& name);

/// The program's private folder under $XDG_CACHE_HOME (~/.cache), made on first use with
/// access for the user alone. Throws EFileError when it cannot be made.
std::string PrivateCacheFolder();

/// Removes the named staging files of processes of this program that are gone.
void RemoveLeftoverTempFiles();

/// A write past the file-size limit must fail with EFBIG instead of killing the
/// program with its unsaved pages: SIGXFSZ is ignored (the safe writer calls this).
void IgnoreFileSizeSignal();

}  // namespace vell
