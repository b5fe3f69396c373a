#include "base/SafeFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "base/FileError.h"
#include "base/FileNames.h"

namespace vell {

namespace {

constexpr std::size_t kBufferSize = 1 << 20;

std::string FolderOf(const std::string& name) {
    const std::string dir = ExtractFileDir(name);
    return dir.empty() ? std::string(".") : dir;
}

/// Creates a new, empty, hidden file beside `name`; the mode is filtered by the umask
/// like any new file's.
int CreateTempBeside(const std::string& name, std::string& tempName) {
    static std::mt19937 random(std::random_device{}());
    const std::string stem = FolderOf(name) + "/." + ExtractFileName(name) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempName = stem + std::to_string(random() % 1000000) + ".tmp";
        const int fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

void SyncFolder(const std::string& name) {
    const int fd = ::open(FolderOf(name).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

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
    const int fd = CreateTempBeside(target, keptName);
    if (fd < 0)
        return errno;
    ::close(fd);
    ::unlink(keptName.c_str());
    if (::link(target.c_str(), keptName.c_str()) == 0)
        return 0;

    const int in = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return errno;
    const int out = ::open(keptName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) {
        const int error = errno;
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
        if (got == 0 || !WriteFully(out, {chunk, static_cast<std::size_t>(got)}, error))
            break;
    }
    if (error == 0 && ::fchmod(out, old.st_mode & 07777) != 0)
        error = errno;
    if (error == 0 && ::fsync(out) != 0)
        error = errno;
    ::close(in);
    if (::close(out) != 0 && error == 0)
        error = errno;
    if (error != 0)
        ::unlink(keptName.c_str());
    return error;
}

}  // namespace

std::string FollowSymbolicLinks(const std::string& name) {
    std::string current = name;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t length = ::readlink(current.c_str(), link.data(), link.size());
        if (length < 0)
            ThrowFileError(errno);
        link.resize(static_cast<std::size_t>(length));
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
    struct stat st {};
    if (::stat(target_.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        ThrowFileError(EISDIR);
    fd_ = CreateTempBeside(target_, temp_);
    if (fd_ < 0)
        ThrowFileError(errno);
    buffer_.reserve(kBufferSize);
}

SafeFileWriter::~SafeFileWriter() {
    Discard();
}

void SafeFileWriter::Discard() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temp_.empty())
        ::unlink(temp_.c_str());
    temp_.clear();
}

void SafeFileWriter::WriteAll(std::string_view bytes) {
    int error = 0;
    if (!WriteFully(fd_, bytes, error)) {
        Discard();
        ThrowFileError(error);
    }
}

void SafeFileWriter::Flush() {
    WriteAll(buffer_);
    buffer_.clear();
}

void SafeFileWriter::Write(std::string_view bytes) {
    if (fd_ < 0)
        throw EFileError("The file is already closed");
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
    if (fd_ < 0)
        throw EFileError("The file is already closed");
    Flush();

    struct stat old {};
    const bool replacing = ::stat(target_.c_str(), &old) == 0;
    if (replacing) {
        // Owner first: changing it clears the set-id bits that fchmod then restores.
        // Only root may give a file away; others keep their own, which is fine.
        (void)!::fchown(fd_, old.st_uid, old.st_gid);
        if (::fchmod(fd_, old.st_mode & 07777) != 0) {
            const int error = errno;
            Discard();
            ThrowFileError(error);
        }
    }
    if (::fsync(fd_) != 0) {
        const int error = errno;
        Discard();
        ThrowFileError(error);
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        const int error = errno;
        Discard();
        ThrowFileError(error);
    }

    const std::string backupName = BackupFileName(target_);
    std::string keptName;
    if (replacing && backup_ == BackupPolicy::KeepPrevious && backupName != target_) {
        const int error = PreserveOldVersion(target_, old, keptName);
        if (error != 0) {
            Discard();
            ThrowFileError(error);
        }
    }
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        const int error = errno;
        if (!keptName.empty())
            ::unlink(keptName.c_str());
        Discard();
        ThrowFileError(error);
    }
    temp_.clear();
    if (!keptName.empty() && ::rename(keptName.c_str(), backupName.c_str()) != 0) {
        // Put the old version back under its name: the save has not happened.
        // Should that fail too, the old version stays under its temporary name rather
        // than being lost.
        const int error = errno;
        (void)::rename(keptName.c_str(), target_.c_str());
        SyncFolder(target_);
        ThrowFileError(error);
    }
    SyncFolder(target_);
}

}  // namespace vell
