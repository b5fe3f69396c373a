/*
 * Writes a file through a staging file and puts it in place by rename, or hands the staged bytes
 * to WriteInPlace when MustWriteInPlace asks for it. The constructor follows symbolic links, picks
 * the staging folder and creates the staging file. Write buffers up to 1 MiB and passes larger
 * amounts to WriteAll. Commit flushes the buffer, copies the old owner and mode, syncs and names
 * the staging file. With KeepPrevious it first puts the old version under a staging name, renames
 * the new file over the target, and then renames the kept version to the backup name. Discard,
 * which the destructor also calls, closes and removes whatever staging file is left.
 */
#include "base/SafeFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/FileError.h"
#include "base/FileNames.h"
#include "base/InPlaceWrite.h"

namespace vell {

namespace {

constexpr std::size_t kBufferSize = 1 << 20;

std::string FolderOf(const std::string& name) {
    const std::string dir = ExtractFileDir(name);
    return dir.empty() ? std::string(".") : dir;
}

// Syncs the folder so that a rename's new directory entry reaches the disk. Failures here are
// ignored.
void SyncFolder(const std::string& name) {
    const int fd = ::open(FolderOf(name).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Repeats write until every byte is taken, since one call may take only part. On failure `error`
// receives the errno value.
bool WriteFully(int fd, std::string_view bytes, int& error) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        if (written == 0) {
            error = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// A second name for the old file's contents: a hard link where the file system has
/// them, else a copy. Returns 0 or an errno value.
int PreserveOldVersion(const std::string& target, const struct stat& old, std::string& keptName) {
    const std::string folder = FolderOf(target);
    // A hard link keeps the old inode under a second name without copying a byte.
    if (LinkUnderStagingName(target, folder, keptName) == 0)
        return 0;

    // Where links are refused, the old bytes are copied into a new staging file in the same
    // folder.
    const int in = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return errno;
    StagingFile copy;
    if (const int error = CreateStagingFile(folder, copy)) {
        ::close(in);
        return error;
    }
    int error = 0;
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(in, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = errno;
            break;
        }
        if (got == 0 || !WriteFully(copy.fd, {chunk, static_cast<std::size_t>(got)}, error))
            break;
    }
    ::close(in);
    // The copy gets the old permission bits, so the backup is not more open than the file it came
    // from.
    if (error == 0 && ::fchmod(copy.fd, old.st_mode & 07777) != 0)
        error = errno;
    if (error == 0 && ::fsync(copy.fd) != 0)
        error = errno;
    // Names the copy if it was created anonymous; a failure discards the copy together with any
    // name and listing it got.
    if (error == 0)
        error = NameStagingFile(folder, copy);
    if (error != 0) {
        DiscardStagingFile(copy);
        return error;
    }
    // The name stays listed until the caller renames it away and calls ForgetStagingName.
    keptName = copy.name;
    ::close(copy.fd);
    return 0;
}

/// Only regular files are replaced: saving over a pipe, socket or device would put a
/// regular file in its place.
void RefuseIfNotRegular(const struct stat& st) {
    // A folder gets the usual EISDIR message; every other kind of non-regular file gets the text
    // below.
    if (S_ISDIR(st.st_mode))
        ThrowFileError(EISDIR);
    if (!S_ISREG(st.st_mode))
        throw EFileError("Not a regular file");
}

}  // namespace

std::string FollowSymbolicLinks(const std::string& name) {
    // Follows at most 40 links and then fails with ELOOP. A name that does not exist or is not a
    // link ends the chain, so a new file's name comes back unchanged.
    std::string current = name;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        // For a link, st_size is the length of its target. When it is 0, 4096 bytes are assumed;
        // the extra byte lets the whole target fit.
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t length = ::readlink(current.c_str(), link.data(), link.size());
        if (length < 0)
            ThrowFileError(errno);
        link.resize(static_cast<std::size_t>(length));
        // A relative target is taken from the link's folder. For example, "/a/b/link" pointing at
        // "t" becomes "/a/b/t", and a link in "/" gives "/t". A link with no folder part keeps its
        // target relative.
        if (link.empty() || link.front() != '/') {
            const std::string dir = ExtractFileDir(current);
            if (!dir.empty())
                link = (dir == "/" ? dir : dir + "/") + link;
        }
        current = link;
    }
    ThrowFileError(ELOOP);
}

SafeFileWriter::SafeFileWriter(const std::string& fileName, BackupPolicy backup)
    : target_(FollowSymbolicLinks(fileName)), backup_(backup) {
    // Ignoring SIGXFSZ makes a write past the size limit fail with EFBIG inside WriteAll.
    IgnoreFileSizeSignal();
    struct stat st {};
    // If the target cannot be stat'ed, it is a new file and is always created by rename.
    if (::stat(target_.c_str(), &st) == 0) {
        RefuseIfNotRegular(st);
        inPlace_ = MustWriteInPlace(target_, st);
    }
    // For an in-place write the target's folder may not be writable, so the bytes are staged in
    // the private cache folder.
    folder_ = inPlace_ ? PrivateCacheFolder() : FolderOf(target_);
    if (const int error = CreateStagingFile(folder_, staging_))
        ThrowFileError(error);
    buffer_.reserve(kBufferSize);
}

SafeFileWriter::~SafeFileWriter() {
    Discard();
}

void SafeFileWriter::Discard() {
    DiscardStagingFile(staging_);
}

// After a failed write the staging file is discarded, so any later Write or Commit reports that
// the file is closed. `size_` counts the bytes that reached the staging file, which is the size
// WriteInPlace copies.
void SafeFileWriter::WriteAll(std::string_view bytes) {
    int error = 0;
    if (!WriteFully(staging_.fd, bytes, error)) {
        Discard();
        ThrowFileError(error);
    }
    size_ += bytes.size();
}

void SafeFileWriter::Flush() {
    WriteAll(buffer_);
    buffer_.clear();
}

void SafeFileWriter::Write(std::string_view bytes) {
    if (staging_.fd < 0)
        throw EFileError("The file is already closed");
    // For example, with 900 KiB buffered, 200 KiB more flushes the 900 KiB and buffers the 200
    // KiB. Anything of 1 MiB or more skips the buffer.
    if (buffer_.size() + bytes.size() > kBufferSize) {
        Flush();
        if (bytes.size() >= kBufferSize) {
            WriteAll(bytes);
            return;
        }
    }
    buffer_.append(bytes);
}

void SafeFileWriter::Commit() {
    if (staging_.fd < 0)
        throw EFileError("The file is already closed");
    Flush();

    const auto fail = [this](int error) {
        Discard();
        ThrowFileError(error);
    };
    // The staging descriptor is the source of the copy; the staging file is discarded whether the
    // copy succeeds or fails.
    if (inPlace_) {
        try {
            WriteInPlace(target_, staging_.fd, size_, backup_ == BackupPolicy::KeepPrevious);
        } catch (const EFileError&) {
            Discard();
            throw;
        }
        Discard();
        return;
    }

    struct stat old {};
    // The old file is stat'ed again here, because its owner or mode may have changed since the
    // constructor ran.
    const bool replacing = ::stat(target_.c_str(), &old) == 0;
    if (replacing) {
        try {
            RefuseIfNotRegular(old);  // something else may have taken the name meanwhile
        } catch (const EFileError&) {
            Discard();
            throw;
        }
        // Owner first: changing it clears the set-id bits that fchmod then restores.
        // Only root may give a file away; for others MustWriteInPlace has made sure that
        // the new file's owner and group are the old ones.
        (void)!::fchown(staging_.fd, old.st_uid, old.st_gid);
        if (::fchmod(staging_.fd, old.st_mode & 07777) != 0)
            fail(errno);
    }
    // The bytes must be on the disk before the rename makes them the file.
    if (::fsync(staging_.fd) != 0)
        fail(errno);
    // A rename needs a name, so an anonymous staging file gets one now.
    if (const int error = NameStagingFile(folder_, staging_))
        fail(error);
    const int fd = staging_.fd;
    // The descriptor is cleared before close, so a failure does not make Discard close it a second
    // time, while Discard still removes the name.
    staging_.fd = -1;
    if (::close(fd) != 0)
        fail(errno);

    const std::string backupName = BackupFileName(target_);
    std::string keptName;
    // An old version is kept only when there was an old file and a distinct backup name.
    if (replacing && backup_ == BackupPolicy::KeepPrevious && backupName != target_) {
        if (const int error = PreserveOldVersion(target_, old, keptName))
            fail(error);
    }
    // If the rename fails, the old file is still at its name, so the extra link to it is dropped.
    if (::rename(staging_.name.c_str(), target_.c_str()) != 0) {
        const int error = errno;
        if (!keptName.empty()) {
            ::unlink(keptName.c_str());
            ForgetStagingName(keptName);
        }
        fail(error);
    }
    // The staging name is now the target itself. Clearing it keeps Discard from deleting the saved
    // file.
    ForgetStagingName(staging_.name);
    staging_.name.clear();
    // This rename replaces any earlier backup only after the new file is in place.
    if (!keptName.empty() && ::rename(keptName.c_str(), backupName.c_str()) != 0) {
        // Put the old version back under its name: the save has not happened.
        // Should that fail too, the old version stays under its temporary name rather
        // than being lost.
        const int error = errno;
        if (::rename(keptName.c_str(), target_.c_str()) == 0)
            ForgetStagingName(keptName);
        SyncFolder(target_);
        ThrowFileError(error);
    }
    ForgetStagingName(keptName);
    SyncFolder(target_);
}

}  // namespace vell
