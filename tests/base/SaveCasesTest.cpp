// Saves that a plain rename cannot do soundly: targets that are not regular files, names
// near the length limit, hard links, folders and files of other users, a kill in the
// middle, and what a killed save leaves for the next start.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "base/FileError.h"
#include "base/InPlaceWrite.h"
#include "base/SafeFileWriter.h"
#include "base/TempFiles.h"
#include "support/TempFolder.h"

namespace vell {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// Used as both the user id and the group id in SaveAsNobody and OtherUsers::SetUp.
constexpr uid_t kNobody = 65534;

// A writer only replaces the file at Commit, so this runs one complete save. Any EFileError from
// the constructor, Write or Commit reaches the caller.
void Save(const std::string& name, const std::string& text,
          BackupPolicy backup = BackupPolicy::None) {
    SafeFileWriter writer(name, backup);
    writer.Write(text);
    writer.Commit();
}

// Turns the outcome into a string so tests can compare the message itself. Exceptions other than
// EFileError pass through.
std::string SaveError(const std::string& name, const std::string& text,
                      BackupPolicy backup = BackupPolicy::None) {
    try {
        Save(name, text, backup);
    } catch (const EFileError& error) {
        return error.what();
    }
    return "saved";
}

// Uses lstat, so a symbolic link reports its own type and inode, not those of its target.
struct stat StatOf(const std::string& name) {
    struct stat st {};
    EXPECT_EQ(::lstat(name.c_str(), &st), 0) << name;
    return st;
}

/// A folder for the program's private files per test, so that leftovers show.
class SaveCases : public ::testing::Test {
protected:
    // Points XDG_CACHE_HOME at a folder inside the test folder, so whatever a save leaves among
    // the program's private files appears in PrivateLeftovers.
    void SetUp() override {
        cache = folder / "cache";
        std::filesystem::create_directory(cache);
        ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    }
    void TearDown() override { ::unsetenv("XDG_CACHE_HOME"); }

    /// What the private folder holds besides the (empty) listing folder.
    std::vector<std::string> PrivateLeftovers() const {
        std::vector<std::string> names;
        // Folders are skipped, so an empty listing folder made by a save does not count as a
        // leftover.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(cache))
            if (!entry.is_directory())
                names.push_back(entry.path().string());
        return names;
    }

    TempFolder folder;
    std::string cache;
};

TEST_F(SaveCases, NothingButARegularFileIsReplaced) {
    std::vector<std::string> targets;
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0644), 0);
    targets.push_back(folder / "fifo");
    if (::mknod((folder / "device").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        targets.push_back(folder / "device");  // where the machine allows mknod
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketName = folder / "socket";
    // address is zero-filled, so a name strictly shorter than sun_path keeps its terminating NUL.
    // A longer name just leaves the socket out of the targets.
    if (socketName.size() < sizeof address.sun_path) {
        std::copy(socketName.begin(), socketName.end(), address.sun_path);
        if (::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
            targets.push_back(socketName);
    }
    // The relative target resolves against the link's own folder, so this link reaches the FIFO.
    std::filesystem::create_symlink("fifo", folder.path() / "link-to-fifo");
    targets.push_back(folder / "link-to-fifo");

    for (const auto& target : targets) {
        SCOPED_TRACE(target);
        // The type is taken with lstat before both saves. The check after them proves that neither
        // backup policy replaced the entry with a regular file, not even the link.
        const mode_t type = StatOf(target).st_mode & S_IFMT;
        for (const auto backup : {BackupPolicy::None, BackupPolicy::KeepPrevious})
            EXPECT_EQ(SaveError(target, "text", backup), "Not a regular file");
        EXPECT_EQ(StatOf(target).st_mode & S_IFMT, type);
    }
    EXPECT_EQ(SaveError(folder.path().string(), "text"), "Is a directory");
    ::close(sock);
    // Removing a missing path simply returns false, so the listing below holds whether or not
    // mknod succeeded.
    std::filesystem::remove(folder.path() / "device");
    EXPECT_EQ(folder.Names(),
              (std::vector<std::string>{"cache", "fifo", "link-to-fifo", "socket"}));
}

TEST_F(SaveCases, LongestNamesSave) {
    for (const std::size_t length : {244u, 250u, 255u}) {
        // Each name is exactly `length` bytes long; for example, 255 gives 251 'n' plus ".txt".
        // The second save replaces an existing file of that name.
        const std::string name = folder / (std::string(length - 4, 'n') + ".txt");
        Save(name, "one");
        Save(name, "two");
        EXPECT_EQ(ReadBytes(name), "two");
        // Each round removes its file, so the final listing shows nothing left by any round.
        std::filesystem::remove(name);
    }
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"cache"});
}

TEST_F(SaveCases, HardLinksStayJoined) {
    WriteBytes(folder / "a.txt", "old text");
    ASSERT_EQ(::link((folder / "a.txt").c_str(), (folder / "other.txt").c_str()), 0);
    const ino_t inode = StatOf(folder / "a.txt").st_ino;

    Save(folder / "a.txt", "new");
    EXPECT_EQ(ReadBytes(folder / "other.txt"), "new");
    // An unchanged inode means the file was rewritten in place rather than renamed over. A link
    // count of 2 shows other.txt still shares it.
    EXPECT_EQ(StatOf(folder / "a.txt").st_ino, inode);
    EXPECT_EQ(StatOf(folder / "a.txt").st_nlink, 2u);

    // A longer text over a shorter one, with a backup: both names still show the new bytes, and
    // the backup holds the previous content.
    Save(folder / "a.txt", "newer and longer", BackupPolicy::KeepPrevious);
    EXPECT_EQ(ReadBytes(folder / "other.txt"), "newer and longer");
    EXPECT_EQ(ReadBytes(folder / "a.BAK"), "new");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"a.BAK", "a.txt", "cache", "other.txt"}));
    EXPECT_TRUE(PrivateLeftovers().empty());
}

TEST_F(SaveCases, FullDiskInPlaceChangesNothing) {
    const std::string mnt = folder / "mnt";
    std::filesystem::create_directory(mnt);
    if (::mount("tmpfs", mnt.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here";
    WriteBytes(mnt + "/a.txt", "old text");
    // The hard link makes a rename unusable, so this save must go the in-place way and fill the
    // small file system there.
    ASSERT_EQ(::link((mnt + "/a.txt").c_str(), (mnt + "/b.txt").c_str()), 0);
    EXPECT_EQ(SaveError(mnt + "/a.txt", std::string(256 * 1024, 'x')), "No space left on device");
    EXPECT_EQ(ReadBytes(mnt + "/b.txt"), "old text");
    // Still 8 bytes, the length of "old text": the file was neither truncated nor grown.
    EXPECT_EQ(StatOf(mnt + "/a.txt").st_size, 8);
    ::umount2(mnt.c_str(), MNT_DETACH);
    EXPECT_TRUE(PrivateLeftovers().empty());
}

TEST_F(SaveCases, FailureInTheMiddleOfAnInPlaceWritePutsTheOldContentBack) {
    const std::string name = folder / "a.txt";
    const std::string old(300000, 'o');
    for (const bool backup : {false, true}) {
        SCOPED_TRACE(backup);
        WriteBytes(name, old);
        // A source that ends before the size promised: the write fails after the file
        // has begun to change.
        const std::string shortSource = folder / "source";
        // Only 200000 bytes are available while 500000 are promised, so reading the source runs
        // out after part of the 300000-byte file has already been overwritten.
        WriteBytes(shortSource, std::string(200000, 'n'));
        const int source = ::open(shortSource.c_str(), O_RDONLY);
        ASSERT_GE(source, 0);
        try {
            WriteInPlace(name, source, 500000, backup);
            ADD_FAILURE() << "written";
        } catch (const EFileError& error) {
            EXPECT_STREQ(error.what(), "Input/output error; the previous content was written back");
        }
        ::close(source);
        EXPECT_EQ(ReadBytes(name), old);
        EXPECT_TRUE(PrivateLeftovers().empty());
        std::filesystem::remove(shortSource);
    }
    // Checked once after both rounds; only the second round asked for a backup.
    EXPECT_EQ(ReadBytes(folder / "a.BAK"), old);
}

/// Runs `save` as the user nobody in a child; its exit code: 0 saved, 1 failed, 2 the
/// user could not be taken on.
int SaveAsNobody(const std::function<void()>& save) {
    const pid_t child = ::fork();
    if (child == 0) {
        // Supplementary groups are dropped and the group is changed while still root, because
        // after setuid the child could do neither.
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(2);
        try {
            save();
            ::_exit(0);
        } catch (const EFileError& error) {
            std::fprintf(stderr, "%s\n", error.what());
            ::_exit(1);
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // -1 when the child did not exit normally, for instance when a signal killed it.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Another user's folders and files: run as root, the save itself as nobody.
class OtherUsers : public SaveCases {
protected:
    void SetUp() override {
        // Skipped before SaveCases::SetUp, so no environment change is made without root.
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root to act as two users";
        SaveCases::SetUp();
        // 0755 lets nobody enter the test folder, and owning the cache folder lets nobody write
        // private files there.
        ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
        ASSERT_EQ(::chown(cache.c_str(), kNobody, kNobody), 0);
        shared = folder / "shared";
        std::filesystem::create_directory(shared);
    }
    /// Saves `file` as nobody and checks that it holds the new text and kept its owner,
    /// group, mode and inode, and that the folder holds nothing new.
    void ExpectSavedInPlace(const std::string& file) {
        const struct stat before = StatOf(file);
        const int result = SaveAsNobody([&] { Save(file, "new text"); });
        if (result == 2)
            GTEST_SKIP() << "cannot become nobody here";
        EXPECT_EQ(result, 0);
        EXPECT_EQ(ReadBytes(file), "new text");
        const struct stat after = StatOf(file);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(after.st_mode, before.st_mode);
        // shared holds exactly one entry afterwards, so no staging or backup file was left beside
        // the file.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shared),
                                std::filesystem::directory_iterator()),
                  1);
        EXPECT_TRUE(PrivateLeftovers().empty());
    }
    std::string shared;
};

// Nobody owns the file but cannot create entries in the folder, so no staging file can be made
// there.
TEST_F(OtherUsers, WritableFileInAFolderTheUserCannotWrite) {
    ASSERT_EQ(::chmod(shared.c_str(), 0755), 0);  // root's
    WriteBytes(shared + "/a.txt", "old");
    ASSERT_EQ(::chown((shared + "/a.txt").c_str(), kNobody, kNobody), 0);
    ExpectSavedInPlace(shared + "/a.txt");
}

// In a sticky folder nobody may create files but may not rename over root's file, even though
// root's file is writable by all.
TEST_F(OtherUsers, FileOfAnotherUserInAStickyFolder) {
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    WriteBytes(shared + "/a.txt", "old");
    ASSERT_EQ(::chmod((shared + "/a.txt").c_str(), 0666), 0);
    ExpectSavedInPlace(shared + "/a.txt");
}

// A rename would work here, but the replacement would belong to nobody; the owner and group checks
// catch that.
TEST_F(OtherUsers, OwnerAndGroupThatARenameWouldChange) {
    ASSERT_EQ(::chmod(shared.c_str(), 0777), 0);
    WriteBytes(shared + "/a.txt", "old");
    ASSERT_EQ(::chmod((shared + "/a.txt").c_str(), 0666), 0);
    ExpectSavedInPlace(shared + "/a.txt");
}

// Neither the file nor the folder is writable by nobody, so the save must fail (exit 1) and leave
// the old text.
TEST_F(OtherUsers, ReadOnlyFileInAForeignFolderIsRefused) {
    ASSERT_EQ(::chmod(shared.c_str(), 0755), 0);
    WriteBytes(shared + "/a.txt", "old");
    ASSERT_EQ(::chmod((shared + "/a.txt").c_str(), 0644), 0);
    const int result = SaveAsNobody([&] { Save(shared + "/a.txt", "new"); });
    if (result == 2)
        GTEST_SKIP() << "cannot become nobody here";
    EXPECT_EQ(result, 1);
    EXPECT_EQ(ReadBytes(shared + "/a.txt"), "old");
}

TEST_F(SaveCases, KillDuringASaveLeavesNothing) {
    WriteBytes(folder / "a.txt", "old text");
    const std::string command =
        std::string("'") + VELL_SAVE_PROBE + "' '" + (folder / "a.txt") + "' text die 20000000";
    const int status = std::system(command.c_str());
    // The shell reports a child killed by a signal as 128 + the signal.
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGKILL);
    // Neither a staging file nor a backup was left beside a.txt.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"a.txt", "cache"}));
    EXPECT_EQ(ReadBytes(folder / "a.txt"), "old text");
}

TEST_F(SaveCases, LeftoversOfDeadProcessesGoAtStartUp) {
    // The child is reaped before use, so its pid belongs to no running process during the sweep.
    const pid_t dead = ::fork();
    if (dead == 0)
        ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    const std::string pending = PrivateCacheFolder() + "/pending";
    std::filesystem::create_directories(pending);
    // Builds a leftover as the sweep expects it: a staging file named after a pid and a tag, plus
    // a listing link named pid-tag that points to it.
    const auto leftover = [&](pid_t pid, const std::string& tag) {
        const std::string name = folder / (".vell-" + std::to_string(pid) + "-" + tag + ".tmp");
        WriteBytes(name, "half");
        std::filesystem::create_symlink(name, pending + "/" + std::to_string(pid) + "-" + tag);
        return name;
    };
    const std::string deadOne = leftover(dead, "11");
    // This test's own pid stands for a save that is still running; its files must survive.
    const std::string liveOne = leftover(::getpid(), "22");
    // A listing that points elsewhere than its own staging name removes nothing.
    WriteBytes(folder / "keep.txt", "mine");
    std::filesystem::create_symlink(folder / "keep.txt",
                                    pending + "/" + std::to_string(dead) + "-33");

    RemoveLeftoverTempFiles();
    EXPECT_FALSE(std::filesystem::exists(deadOne));
    EXPECT_TRUE(std::filesystem::exists(liveOne));
    EXPECT_EQ(ReadBytes(folder / "keep.txt"), "mine");
    // Three listings went in and one is left, so the sweep removes listings as well as staging
    // files.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pending),
                            std::filesystem::directory_iterator()),
              1);
}

}  // namespace
}  // namespace vell
