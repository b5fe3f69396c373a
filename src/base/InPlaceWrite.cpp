/*
 * Decides when a save has to overwrite an existing file's bytes instead of renaming a new file
 * over it, and does that overwrite with a way back. WriteInPlace opens the target and reserves
 * room for the new size. It then keeps the old content, either as a backup written through
 * SafeFileWriter or as a private copy from KeepPrivateCopy. Only after that does Overwrite copy
 * the staged bytes over it. If that copy fails, Overwrite runs again from the kept descriptor to
 * put the old bytes back. The helpers return errno values, and WriteInPlace turns them into
 * EFileError.
 */
#include "base/InPlaceWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "base/FileError.h"
#include "base/FileNames.h"
#include "base/SafeFileWriter.h"
#include "base/ScopeGuard.h"
#include "base/TempFiles.h"

namespace vell {

namespace {

// True when `gid` is the effective group or one of the supplementary groups. If getgroups fails,
// or the count changes between its two calls, the supplementary list is not searched and the
// answer is false.
bool InOurGroups(gid_t gid) {
    if (gid == ::getegid())
        return true;
    const int count = ::getgroups(0, nullptr);
    // getgroups(0, nullptr) only asks for the count and returns -1 on failure, so a negative count
    // becomes an empty vector.
    std::vector<gid_t> groups(static_cast<std::size_t>(count > 0 ? count : 0));
    if (count > 0 && ::getgroups(count, groups.data()) == count)
        for (const gid_t g : groups)
            if (g == gid)
                return true;
    return false;
}

/// Copies the first `size` bytes of `from` over the start of `to`; 0 or an errno value.
int CopyBytes(int from, int to, std::uint64_t size) {
    // pread and pwrite at explicit offsets, both starting at 0, so neither descriptor's file
    // position is used or moved. Bytes go through a 1 MiB buffer.
    std::vector<char> chunk(1 << 20);
    std::uint64_t done = 0;
    while (done < size) {
        const std::size_t want =
            static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), size - done));
        const ssize_t got = ::pread(from, chunk.data(), want, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        // A read that ends before `size` bytes means the source shrank after its size was taken.
        if (got == 0)
            return EIO;  // the source is shorter than it was
        std::size_t put = 0;
        while (put < static_cast<std::size_t>(got)) {
            const ssize_t wrote =
                ::pwrite(to, chunk.data() + put, static_cast<std::size_t>(got) - put,
                         static_cast<off_t>(done + put));
            if (wrote < 0 && errno == EINTR)
                continue;
            if (wrote < 0)
                return errno;
            // A write that accepts nothing would loop forever, so it counts as no space.
            if (wrote == 0)
                return ENOSPC;
            put += static_cast<std::size_t>(wrote);
        }
        done += static_cast<std::uint64_t>(got);
    }
    return 0;
}

/// Makes `fd` hold exactly the first `size` bytes of `from`, on disk.
int Overwrite(int fd, int from, std::uint64_t size) {
    // The copy comes first and the truncation second, so a shorter new content loses the old tail
    // only after the new bytes are in. For example, an old 10 bytes and a new 4 leaves bytes 4 to
    // 9, which ftruncate then drops. The fsync makes the result durable before success is
    // reported.
    if (const int error = CopyBytes(from, fd, size))
        return error;
    if (::ftruncate(fd, static_cast<off_t>(size)) != 0 || ::fsync(fd) != 0)
        return errno;
    return 0;
}

/// The old content in a file of the user's own; returns its name and keeps it open.
std::string KeepPrivateCopy(int fd, std::uint64_t size, const std::string& target, int& copy) {
    // The name is "saved-<pid>-<attempt>-<name>". O_EXCL never reuses a file left from an earlier
    // run; EEXIST tries the next attempt number. On success `copy` holds the open descriptor. On a
    // failed copy the file is closed and removed before the throw.
    const std::string folder = PrivateCacheFolder();
    // The copy outlives a crash on purpose: then it is the only way back to the old text.
    std::string base = ExtractFileName(target).substr(0, 100);
    for (int attempt = 0;; ++attempt) {
        const std::string name = folder + "/saved-" + std::to_string(::getpid()) + "-" +
                                 std::to_string(attempt) + "-" + base;
        copy = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (copy >= 0) {
            const int error = Overwrite(copy, fd, size);
            if (error == 0)
                return name;
            ::close(copy);
            copy = -1;
            ::unlink(name.c_str());
            ThrowFileError(error);
        }
        // Gives up on any other open error, or once attempt numbers past 100 are taken as well.
        if (errno != EEXIST || attempt > 100)
            ThrowFileError(errno);
    }
}

}  // namespace

bool MustWriteInPlace(const std::string& target, const struct stat& st) {
    // Renaming a new file over one of several hard links would detach this name from the others,
    // which would keep the old text.
    if (st.st_nlink > 1)
        return true;
    std::string folder = ExtractFileDir(target);
    if (folder.empty())
        folder = ".";
    struct stat dir {};
    // The folder's own status is needed for the sticky-bit test below.
    if (::stat(folder.c_str(), &dir) != 0)
        return false;  // the rename reports it
    // Without write and search permission on the folder, no new file can be created or renamed
    // there.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return true;
    const uid_t me = ::geteuid();
    if (me == 0)
        return false;  // root may rename anywhere and give the new file any owner
    // In a sticky folder only the file's owner, the folder's owner or root may rename over an
    // entry.
    if ((dir.st_mode & S_ISVTX) != 0 && st.st_uid != me && dir.st_uid != me)
        return true;
    // A new file gets this user as owner, and fchown can only move it to a group the user belongs
    // to. Any other owner or group would change, so the write goes in place.
    return st.st_uid != me || !InOurGroups(st.st_gid);
}

void WriteInPlace(const std::string& target, int source, std::uint64_t size, bool keepBackup) {
    // O_NONBLOCK keeps the open from hanging on a FIFO or device; the S_ISREG test below then
    // refuses it.
    const int fd = ::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        ThrowFileError(errno);
    // Closes the target on every exit, thrown or returned.
    const auto closeFile = ScopeGuard([fd] { ::close(fd); });
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        ThrowFileError(errno);
    if (!S_ISREG(st.st_mode))
        throw EFileError("Not a regular file");
    const std::uint64_t oldSize = static_cast<std::uint64_t>(st.st_size);

    // Room first: a full disk or a size limit stops the save before any byte changes.
    if (size > oldSize) {
        // posix_fallocate returns its error instead of setting errno. Where the file system cannot
        // reserve space (EOPNOTSUPP), the save goes on without a reservation.
        const int error = ::posix_fallocate(fd, 0, static_cast<off_t>(size));
        // On a failed reservation the file is cut back to its old size, in case it was partly
        // extended.
        if (error != 0 && error != EOPNOTSUPP) {
            (void)!::ftruncate(fd, static_cast<off_t>(oldSize));
            ThrowFileError(error);
        }
    }

    std::string keptName;
    int kept = -1;
    try {
        // A backup name equal to the target gives no separate backup, so the private copy is used
        // instead.
        if (keepBackup && BackupFileName(target) != target) {
            keptName = BackupFileName(target);
            // The backup is itself saved with the rename-based writer, and it is committed before
            // the target changes.
            SafeFileWriter backup(keptName, BackupPolicy::None);
            std::vector<char> chunk(1 << 20);
            for (std::uint64_t done = 0; done < oldSize;) {
                // Up to the old size only: the room reserved above reads as zeros.
                const std::size_t want =
                    static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), oldSize - done));
                const ssize_t got = ::pread(fd, chunk.data(), want, static_cast<off_t>(done));
                if (got < 0 && errno == EINTR)
                    continue;
                if (got <= 0)
                    ThrowFileError(got < 0 ? errno : EIO);
                backup.Write({chunk.data(), static_cast<std::size_t>(got)});
                done += static_cast<std::uint64_t>(got);
            }
            backup.Commit();
            keptName = backup.TargetName();
            // The committed backup is reopened so that its bytes can be written back if the
            // overwrite fails.
            kept = ::open(keptName.c_str(), O_RDONLY | O_CLOEXEC);
            if (kept < 0)
                ThrowFileError(errno);
            // With the name cleared, neither outcome below removes the backup.
            keptName.clear();  // the backup stays in any case
        } else {
            keptName = KeepPrivateCopy(fd, oldSize, target, kept);
        }
    } catch (const EFileError&) {
        (void)!::ftruncate(fd, static_cast<off_t>(oldSize));
        throw;
    }
    // Both branches above either leave `kept` open or throw, so this always closes a real
    // descriptor.
    const auto closeKept = ScopeGuard([kept] { ::close(kept); });

    const int error = Overwrite(fd, source, size);
    if (error == 0) {
        if (!keptName.empty())
            ::unlink(keptName.c_str());
        return;
    }
    // The reason is captured before the restore attempt can change errno.
    const std::string reason = std::strerror(error);
    // Restores exactly the old size, which also drops any bytes the failed write added past it.
    if (Overwrite(fd, kept, oldSize) == 0) {
        if (!keptName.empty())
            ::unlink(keptName.c_str());
        throw EFileError(reason + "; the previous content was written back");
    }
    throw EFileError(
        reason + "; the previous content could not be written back" +
        (keptName.empty() ? std::string(" (see the backup file)") : " and is kept in " + keptName));
}

}  // namespace vell
