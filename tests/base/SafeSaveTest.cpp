#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

#include "base/FileError.h"
#include "base/SafeFileWriter.h"
#include "support/TempFolder.h"

namespace vell {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

void Save(const std::string& name, const std::string& text,
          BackupPolicy backup = BackupPolicy::None) {
    SafeFileWriter writer(name, backup);
    writer.Write(text);
    writer.Commit();
}

mode_t ModeOf(const std::string& name) {
    struct stat st {};
    EXPECT_EQ(::stat(name.c_str(), &st), 0);
    return st.st_mode & 07777;
}

/// Every entry of a folder with its bytes (or link target).
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto name = entry.path().filename().string();
        entries[name] = entry.is_symlink() ? "-> " + std::filesystem::read_symlink(entry).string()
                                           : ReadBytes(entry.path().string());
    }
    return entries;
}

TEST(SafeSave, ReplacesTheFileAndKeepsItsPermissions) {
    TempFolder folder;
    const std::string name = folder / "a.txt";
    WriteBytes(name, "old");
    ASSERT_EQ(::chmod(name.c_str(), 0640), 0);
    Save(name, "new text");
    EXPECT_EQ(ReadBytes(name), "new text");
    EXPECT_EQ(ModeOf(name), 0640u);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"a.txt"});

    const mode_t old = ::umask(022);
    Save(folder / "fresh.txt", "x");
    ::umask(old);
    EXPECT_EQ(ModeOf(folder / "fresh.txt"), 0644u);
}

TEST(SafeSave, BackupHoldsThePreviousVersion) {
    TempFolder folder;
    const std::string name = folder / "a.txt";
    Save(name, "first", BackupPolicy::KeepPrevious);  // nothing to keep yet
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"a.txt"});
    Save(name, "second", BackupPolicy::KeepPrevious);
    Save(name, "third", BackupPolicy::KeepPrevious);
    EXPECT_EQ(ReadBytes(name), "third");
    EXPECT_EQ(ReadBytes(folder / "a.BAK"), "second");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"a.BAK", "a.txt"}));

    // A file whose own name is its backup name is not backed up over itself.
    Save(folder / "b.BAK", "one", BackupPolicy::KeepPrevious);
    Save(folder / "b.BAK", "two", BackupPolicy::KeepPrevious);
    EXPECT_EQ(ReadBytes(folder / "b.BAK"), "two");
}

TEST(SafeSave, SymbolicLinkIsFollowedAndKept) {
    TempFolder folder;
    std::filesystem::create_directory(folder.path() / "real");
    WriteBytes(folder / "real/target.txt", "old");
    std::filesystem::create_symlink("real/target.txt", folder.path() / "link.txt");
    std::filesystem::create_symlink("real/none.txt", folder.path() / "dangling.txt");

    Save(folder / "link.txt", "new", BackupPolicy::KeepPrevious);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "link.txt"));
    EXPECT_EQ(ReadBytes(folder / "real/target.txt"), "new");
    EXPECT_EQ(ReadBytes(folder / "real/target.BAK"), "old");

    Save(folder / "dangling.txt", "made");
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "dangling.txt"));
    EXPECT_EQ(ReadBytes(folder / "real/none.txt"), "made");
}

TEST(SafeSave, UncommittedWriterLeavesNothing) {
    TempFolder folder;
    WriteBytes(folder / "a.txt", "old");
    {
        SafeFileWriter writer(folder / "a.txt", BackupPolicy::KeepPrevious);
        writer.Write("half");
    }
    EXPECT_EQ(Snapshot(folder.path()), (std::map<std::string, std::string>{{"a.txt", "old"}}));
    EXPECT_THROW(Save(folder.path().string(), "x"), EFileError);  // a folder
}

// --- Failures: the old file and the old backup stay exactly as they were. ---

class FailedSave : public ::testing::Test {
protected:
    void SetUp() override {
        WriteBytes(folder / "a.txt", "old text");
        WriteBytes(folder / "a.BAK", "old backup");
        before = Snapshot(folder.path());
    }
    void ExpectUntouched() { EXPECT_EQ(Snapshot(folder.path()), before); }

    std::string Big() const { return std::string(256 * 1024, 'x'); }

    TempFolder folder;
    std::map<std::string, std::string> before;
};

/// Runs `save` in a child process with a file-size limit (no root needed) and returns
/// the child's exit code: 0 saved, 1 failed with EFileError. The child leaves SIGXFSZ
/// as it is: the writer itself must keep the signal from killing the program.
int SaveInChildWithSizeLimit(rlim_t limit, const std::function<void()>& save) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_DFL);
        const rlimit rl{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &rl);
        try {
            save();
            ::_exit(0);
        } catch (const EFileError&) {
            ::_exit(1);
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(FailedSave, FileSizeLimit) {
    for (const auto backup : {BackupPolicy::None, BackupPolicy::KeepPrevious}) {
        EXPECT_EQ(SaveInChildWithSizeLimit(4096, [&] { Save(folder / "a.txt", Big(), backup); }),
                  1);
        ExpectUntouched();
    }
    // Under the limit the same child saves, so the limit is what failed above.
    EXPECT_EQ(SaveInChildWithSizeLimit(4096, [&] { Save(folder / "a.txt", "short"); }), 0);
}

/// A small file system of its own on the test folder, where this machine allows it.
class MountedFolder : public FailedSave {
protected:
    bool Mount(const char* type, const char* options, unsigned long flags) {
        mountPoint = folder / "mnt";
        std::filesystem::create_directory(mountPoint);
        if (::mount(type, mountPoint.c_str(), type, flags, options) != 0)
            return false;
        mounted = true;
        return true;
    }
    void TearDown() override {
        if (mounted)
            ::umount2(mountPoint.c_str(), MNT_DETACH);
    }
    std::string mountPoint;
    bool mounted = false;
};

TEST_F(MountedFolder, DiskFull) {
    if (!Mount("tmpfs", "size=64k", 0))
        GTEST_SKIP() << "cannot mount a small tmpfs here";
    WriteBytes(mountPoint + "/a.txt", "old text");
    WriteBytes(mountPoint + "/a.BAK", "old backup");
    const auto inside = Snapshot(mountPoint);
    try {
        Save(mountPoint + "/a.txt", Big(), BackupPolicy::KeepPrevious);
        FAIL() << "saved";
    } catch (const EFileError& error) {
        EXPECT_STREQ(error.what(), "No space left on device");
    }
    EXPECT_EQ(Snapshot(mountPoint), inside);
}

TEST_F(MountedFolder, ReadOnlyFileSystem) {
    const std::string source = folder / "src";
    std::filesystem::create_directory(source);
    WriteBytes(source + "/a.txt", "old text");
    mountPoint = folder / "mnt";
    std::filesystem::create_directory(mountPoint);
    if (::mount(source.c_str(), mountPoint.c_str(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "cannot bind-mount here";
    mounted = true;
    if (::mount(nullptr, mountPoint.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) !=
        0)
        GTEST_SKIP() << "cannot make the bind mount read-only here";
    try {
        Save(mountPoint + "/a.txt", "new", BackupPolicy::KeepPrevious);
        FAIL() << "saved";
    } catch (const EFileError& error) {
        EXPECT_STREQ(error.what(), "Read-only file system");
    }
    EXPECT_EQ(Snapshot(source), (std::map<std::string, std::string>{{"a.txt", "old text"}}));
}

// Injected failures of single system calls, in the helper executable under fiu-run.
int RunProbe(const std::string& failurePoint, const std::string& file, const std::string& text) {
    // The preloaded fault library comes before a sanitizer runtime; let that pass.
    const std::string command =
        "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0 "
        "fiu-run -x -c 'enable name=" +
        failurePoint + "' '" + VELL_SAVE_PROBE + "' '" + file + "' '" + text +
        "' backup 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(FailedSave, InjectedSystemCallFailures) {
    if (std::system("command -v fiu-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "fiu-run (Debian package fiu-utils) is not installed";
    // The preload library cannot run inside a sanitizer build: the probe then crashes
    // before saving anything, and the injected failures cannot be told apart from that.
    if (RunProbe("nothing", folder / "probe.txt", "ok") != 0)
        GTEST_SKIP() << "the probe does not run under fiu-run in this build";
    std::filesystem::remove(folder.path() / "probe.txt");
    for (const char* point : {"posix/io/rw/write,failinfo=28", "posix/io/rw/write,failinfo=5",
                              "posix/io/sync/fsync,failinfo=5", "posix/io/dir/rename,failinfo=5",
                              "posix/io/oc/close,failinfo=5"}) {
        SCOPED_TRACE(point);
        EXPECT_EQ(RunProbe(point, folder / "a.txt", "new text"), 1);
        ExpectUntouched();
    }
    // Short writes are not failures: the rest is written on.
    EXPECT_EQ(RunProbe("posix/io/rw/write/reduce", folder / "a.txt", "new text"), 0);
    EXPECT_EQ(ReadBytes(folder / "a.txt"), "new text");
    EXPECT_EQ(ReadBytes(folder / "a.BAK"), "old text");
}

}  // namespace
}  // namespace vell
