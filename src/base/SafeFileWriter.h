#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/TempFiles.h"

namespace vell {

enum class BackupPolicy { None, KeepPrevious };

/// Replaces a file without ever destroying what was there.
///
/// The new bytes go to a temporary file in the folder of the file being replaced (the
/// end of a chain of symbolic links, so the links stay), anonymous where the file
/// system allows. `Commit` checks that every byte reached the disk, gives the temporary
/// file the old file's owner and permissions and renames it over the name; with
/// `KeepPrevious` the old version ends up under its ".BAK" name. Where a rename would
/// change what the user did not ask to change (see MustWriteInPlace), the bytes are
/// staged privately and written in place instead (see WriteInPlace). Only regular
/// files are ever replaced. Any failure throws EFileError with the reason and leaves
/// the old file and the old backup as they were and no temporary file behind.
class SafeFileWriter {
public:
    SafeFileWriter(const std::string& fileName, BackupPolicy backup);
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    void Write(std::string_view bytes);
    void Commit();

    /// The file actually written: the name with symbolic links followed.
    const std::string& TargetName() const { return target_; }

private:
    void Flush();
    void WriteAll(std::string_view bytes);
    void Discard();

    std::string target_;
    std::string folder_;  ///< where the staging file lives
    BackupPolicy backup_;
    bool inPlace_ = false;
    StagingFile staging_;
    std::uint64_t size_ = 0;
    std::string buffer_;
};

/// The end of the chain of symbolic links that starts at `name` (which need not exist).
std::string FollowSymbolicLinks(const std::string& name);

}  // namespace vell
