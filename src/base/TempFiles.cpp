/*
 * Creates and tracks the staging files the safe writer uses. An anonymous O_TMPFILE file is tried
 * first, if /proc/self/fd can be searched, because NameStagingFile later links it by its
 * /proc/self/fd entry. Otherwise a hidden ".vell-<pid>-<tag>.tmp" file is used. Every named
 * staging file has a symbolic link "<pid>-<tag>" in the private "pending" folder, and
 * DiscardStagingFile or ForgetStagingName removes it again. RemoveLeftoverTempFiles uses these
 * links to delete the named files of processes that no longer exist.
 */
#include "base/TempFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <random>

#include "base/FileError.h"
#include "base/FileNames.h"

namespace vell {

namespace {

// Seeded once per process; the tag has up to eight digits. Tags can repeat, so callers retry when
// the name is taken.
std::string RandomTag() {
    static std::mt19937 random(std::random_device{}());
    return std::to_string(random() % 100000000);
}

/// ".vell-<pid>-" starts every named staging file; the whole name stays far below the
/// 255-byte limit, whatever the length of the name being saved.
std::string StagingPrefix(pid_t pid) {
    return ".vell-" + std::to_string(pid) + "-";
}

// The listing link lives in another folder, so its target must be absolute. If the current folder
// is unknown, the name stays as it was.
std::string Absolute(const std::string& name) {
    if (!name.empty() && name.front() == '/')
        return name;
    char cwd[4096];
    if (::getcwd(cwd, sizeof cwd) == nullptr)
        return name;
    return std::string(cwd) + "/" + name;
}

int MakeFolder(const std::string& folder) {
    // A name that already exists counts as success, and an existing folder keeps its mode.
    if (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST)
        return 0;
    return errno;
}

std::string ListingFolder() {
    const std::string folder = PrivateCacheFolder() + "/pending";
    if (const int error = MakeFolder(folder))
        ThrowFileError(error);
    return folder;
}

std::string ListingName(const std::string& stagingName) {
    // The listing carries the staging file's own tag, so each has its own.
    const std::string base = ExtractFileName(stagingName);
    // For example, ".vell-123-4567.tmp" has 18 characters, so substr(6, 8) gives "123-4567".
    return base.substr(6, base.size() - 10);  // "<pid>-<tag>" of ".vell-<pid>-<tag>.tmp"
}

void List(const std::string& stagingName) {
    // If the pending folder cannot be made or the link fails, the file is simply not listed.
    try {
        // Best effort: without a listing only the start-up clean-up misses the file.
        (void)!::symlink(Absolute(stagingName).c_str(),
                         (ListingFolder() + "/" + ListingName(stagingName)).c_str());
    } catch (const EFileError&) {
    }
}

void Unlist(const std::string& stagingName) {
    try {
        ::unlink((ListingFolder() + "/" + ListingName(stagingName)).c_str());
    } catch (const EFileError&) {
    }
}

bool ProcSelfFdUsable() {
    // The test runs once per process and the answer is reused.
    static const bool usable = ::access("/proc/self/fd", X_OK) == 0;
    return usable;
}

}  // namespace

int CreateStagingFile(const std::string& folder, StagingFile& file) {
    // Resets both fields, so a failure leaves no stale descriptor or name behind.
    file = {};
    if (ProcSelfFdUsable()) {
        // With O_TMPFILE the folder itself is opened, and the file it makes has no name until it
        // is linked.
        file.fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
        if (file.fd >= 0)
            return 0;
        // Only "not supported here" falls back to a named file; any other reason (no
        // permission, no space) is the answer.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return errno;
    }
    // The special case for "/" avoids a doubled slash in the name.
    const std::string stem = (folder == "/" ? "" : folder) + "/" + StagingPrefix(::getpid());
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = stem + RandomTag() + ".tmp";
        file.fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file.fd >= 0) {
            file.name = std::move(name);
            List(file.name);
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    // A hundred taken names in a row give up with EEXIST.
    return EEXIST;
}

int LinkUnderStagingName(const std::string& source, const std::string& folder, std::string& name) {
    const std::string stem = (folder == "/" ? "" : folder) + "/" + StagingPrefix(::getpid());
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = stem + RandomTag() + ".tmp";
        // The name is listed before the link exists, so the name is never present without a
        // listing; a failed link removes the listing again.
        List(name);
        // AT_SYMLINK_FOLLOW makes a /proc/self/fd entry link the open file it refers to, not the
        // entry itself.
        if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return 0;
        const int error = errno;
        Unlist(name);
        name.clear();
        if (error != EEXIST)
            return error;
    }
    return EEXIST;
}

int NameStagingFile(const std::string& folder, StagingFile& file) {
    // A file that already has a name keeps it, and the call succeeds.
    if (!file.name.empty())
        return 0;
    return LinkUnderStagingName("/proc/self/fd/" + std::to_string(file.fd), folder, file.name);
}

// It is safe to call again: the descriptor and name are cleared, so a second call does nothing.
void DiscardStagingFile(StagingFile& file) {
    if (file.fd >= 0)
        ::close(file.fd);
    file.fd = -1;
    if (!file.name.empty()) {
        ::unlink(file.name.c_str());
        Unlist(file.name);
    }
    file.name.clear();
}

void ForgetStagingName(const std::string& name) {
    if (!name.empty())
        Unlist(name);
}

std::string PrivateCacheFolder() {
    std::string base;
    // XDG_CACHE_HOME counts only when it is an absolute path; otherwise "$HOME/.cache" is used,
    // and a relative HOME is refused.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && cache[0] == '/') {
        base = cache;
    } else {
        const char* home = std::getenv("HOME");
        if (home == nullptr || home[0] != '/')
            throw EFileError("No folder for private files ($HOME is not set)");
        base = std::string(home) + "/.cache";
        if (const int error = MakeFolder(base))
            ThrowFileError(error);
    }
    if (const int error = MakeFolder(base))
        ThrowFileError(error);
    const std::string folder = base + "/vell";
    // The folders are made with mode 0700; folders that already exist are left as they are.
    if (const int error = MakeFolder(folder))
        ThrowFileError(error);
    return folder;
}

void RemoveLeftoverTempFiles() {
    std::string folder;
    try {
        folder = ListingFolder();
    } catch (const EFileError&) {
        return;
    }
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string listing = entry->d_name;
        const auto dash = listing.find('-');
        // Entries with no dash, or one at the start, such as "." and "..", are not listings.
        if (dash == std::string::npos || dash == 0)
            continue;
        char* end = nullptr;
        const long pid = std::strtol(listing.c_str(), &end, 10);
        // The process id must be the whole part before the dash and must be positive.
        if (end != listing.c_str() + dash || pid <= 0)
            continue;
        // Only ESRCH proves that the process is gone. EPERM means a live process the user may not
        // signal.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
            continue;  // still running, or not ours to judge
        const std::string path = folder + "/" + listing;
        char target[4096];
        const ssize_t length = ::readlink(path.c_str(), target, sizeof target - 1);
        if (length > 0) {
            const std::string name(target, static_cast<std::size_t>(length));
            // Only the exact staging name this listing was made for is ever removed.
            if (ExtractFileName(name) ==
                StagingPrefix(static_cast<pid_t>(pid)) + listing.substr(dash + 1) + ".tmp")
                ::unlink(name.c_str());
        }
        ::unlink(path.c_str());
    }
    ::closedir(dir);
}

void IgnoreFileSizeSignal() {
    // Set on every call, not once: whoever changed the disposition since is overruled.
    struct sigaction action {};
    // sa_flags stays 0 and no signal is blocked; only the disposition of SIGXFSZ changes.
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGXFSZ, &action, nullptr);
}

}  // namespace vell
