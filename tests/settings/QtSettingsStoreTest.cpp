/*
 * Exercises the INI-file store against real files in a temporary folder. The user file and the
 * machine file are passed to the constructor, writes are held in memory until Flush, and a fresh
 * store on the same paths stands for a restart. The tests cover the text form of values and
 * damaged files set aside under a ".damaged" name. They also cover the read-only machine root, a
 * failed Flush that leaves the file whole, and how the default paths follow the XDG configuration
 * variables.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "settings/qt/QtSettingsStore.h"

namespace vell {
namespace {

// An empty array stands for a missing or unreadable file, so tests can compare against expected
// contents directly.
QByteArray FileBytes(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

class SettingsFile : public ::testing::Test {
protected:
    // User() lies one folder below dir, so tests that write it first create that folder with
    // mkpath.
    QString User() const { return dir.filePath(QStringLiteral("Korvan/Vell.ini")); }
    QString Machine() const { return dir.filePath(QStringLiteral("etc/Vell.ini")); }
    QTemporaryDir dir;
};

TEST_F(SettingsFile, ValuesSurviveARestartAsText) {
    const std::string awkward = "All Files (*.*)|*.*|C (*.c;*.h)|x=y, \"q\" \xc3\xa9";
    {
        QtSettingsStore store(User(), Machine());
        EXPECT_TRUE(store.DamageReport().empty());
        store.WriteBool("Settings", "BackupFiles", true);
        store.WriteInteger("Settings", "ForegroundColor", -2147483640);
        store.WriteString("Settings", "FileTypes", awkward);
        store.WriteString("RecentFiles", "File0", "/d/a.txt");
        // Erasing the section after writing to it must drop it entirely, so the file checked below
        // never names it.
        store.EraseSection("RecentFiles");
        store.Flush();
    }
    const QByteArray text = FileBytes(User());
    EXPECT_TRUE(text.contains("BackupFiles=1\n")) << text.constData();
    EXPECT_TRUE(text.contains("ForegroundColor=-2147483640\n")) << text.constData();
    EXPECT_FALSE(text.contains("RecentFiles"));

    QtSettingsStore store(User(), Machine());
    EXPECT_TRUE(store.ReadBool("Settings", "BackupFiles", false));
    EXPECT_EQ(store.ReadInteger("Settings", "ForegroundColor", 0), -2147483640);
    EXPECT_EQ(store.ReadString("Settings", "FileTypes", ""), awkward);
    EXPECT_EQ(store.ReadString("RecentFiles", "File0", "none"), "none");
}

TEST_F(SettingsFile, HandEditedValuesReadAsText) {
    QDir().mkpath(dir.filePath(QStringLiteral("Korvan")));
    // Hand edits: a comma in an unquoted value, a word where an integer is expected, and 2 for a
    // bool.
    WriteFile(User(), "[Settings]\nFileTypes=Text, more\nLastTabSize=eight\nBackupFiles=2\n");
    QtSettingsStore store(User(), Machine());
    EXPECT_TRUE(store.DamageReport().empty());
    EXPECT_EQ(store.ReadString("Settings", "FileTypes", ""), "Text, more");
    // "eight" is not an integer, so the default 8 comes back, while BackupFiles=2 is non-zero and
    // reads true.
    EXPECT_EQ(store.ReadInteger("Settings", "LastTabSize", 8), 8);
    EXPECT_TRUE(store.ReadBool("Settings", "BackupFiles", false));
}

TEST_F(SettingsFile, DamagedFileIsKeptAndReportedWhileItsReadablePartsAreUsed) {
    // Two kinds of damage: a section header with no closing bracket, and bytes that are not valid
    // UTF-8.
    const QByteArray damaged[] = {
        "[Settings]\nLastTabSize=4\n[Broken\nX=1\n",
        "[Settings]\nLastTabSize=4\nName=caf\xe9\n",  // not UTF-8
    };
    for (const auto& bytes : damaged) {
        SCOPED_TRACE(bytes.constData());
        // removeRecursively also removes the temporary folder itself; mkpath rebuilds the path, so
        // each case starts with only its own file.
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.filePath(QStringLiteral("Korvan")));
        WriteFile(User(), bytes);
        {
            QtSettingsStore store(User(), Machine());
            EXPECT_NE(store.DamageReport().find("damaged"), std::string::npos);
            EXPECT_NE(store.DamageReport().find("Vell.ini.damaged"), std::string::npos);
            EXPECT_EQ(store.ReadInteger("Settings", "LastTabSize", 8), 4);
            store.WriteInteger("Settings", "LastTabSize", 2);
            store.Flush();
        }
        // The damaged copy keeps the original bytes, while Flush rewrites the user file, so a
        // fresh store reads the new value 2.
        EXPECT_EQ(FileBytes(User() + QStringLiteral(".damaged")), bytes);
        EXPECT_EQ(QtSettingsStore(User(), Machine()).ReadInteger("Settings", "LastTabSize", 8), 2);
    }
}

TEST_F(SettingsFile, OtherRoots) {
    QDir().mkpath(dir.filePath(QStringLiteral("etc")));
    WriteFile(Machine(), "[MAPI]\nInstalled=0\n");
    QtSettingsStore store(User(), Machine());
    store.SetRoot(SettingsRoot::LocalMachine);
    EXPECT_EQ(store.ReadString("MAPI", "Installed", "missing"), "0");
    // The machine root can be read but not written: a write throws ESettingsStore.
    EXPECT_THROW(store.WriteString("MAPI", "Installed", "1"), ESettingsStore);
    store.SetRoot(SettingsRoot::Classes);
    // Nothing is stored under the Classes root in these files, so the default comes back.
    EXPECT_EQ(store.ReadString("Folder", "Shell", "open"), "open");
    store.SetRoot(SettingsRoot::CurrentUser);
    EXPECT_EQ(store.ReadString("MAPI", "Installed", "missing"), "missing");
}

TEST_F(SettingsFile, NothingReachesTheFileBeforeFlushAndAFailedWriteLeavesItWhole) {
    QDir().mkpath(dir.filePath(QStringLiteral("Korvan")));
    const QByteArray before = "[Settings]\nLastTabSize=4\n";
    WriteFile(User(), before);
    QFile::setPermissions(User(), QFile::ReadOwner | QFile::WriteOwner);

    // A file-size limit stands for a full disk; the child reports how Flush ended.
    const pid_t child = ::fork();
    // In the child, SIGXFSZ is ignored so that passing the 4096-byte limit makes the write fail
    // instead of killing the process, and 64 KiB of text is sure to pass that limit. _exit skips
    // destructors and test teardown in the forked copy. Exit 1 means Flush threw with the file
    // named, 0 that it did not throw, and 2 that the message lacked the name.
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        QtSettingsStore store(User(), Machine());
        store.WriteString("Settings", "FindEditText", std::string(64 * 1024, 'x'));
        try {
            store.Flush();
            ::_exit(0);
        } catch (const ESettingsStore& error) {
            const bool named = std::string(error.what()).find("Vell.ini") != std::string::npos;
            ::_exit(named ? 1 : 2);
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Any other exception would end the child by a signal, and this assertion catches that.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(FileBytes(User()), before);
    // Listing hidden files as well shows that no temporary or backup file is left beside the
    // settings file.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("Korvan"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Vell.ini")});

    QtSettingsStore store(User(), Machine());
    store.WriteInteger("Settings", "LastTabSize", 2);
    EXPECT_EQ(FileBytes(User()), before);  // held until Flush
    store.Flush();
    EXPECT_TRUE(FileBytes(User()).contains("LastTabSize=2"));
    // The mask 0x0077 covers the read, write and execute bits for group and others, so the
    // rewritten file must keep the owner-only permissions set above.
    EXPECT_EQ(QFile::permissions(User()) & 0x0077, 0);  // group and others still shut out
}

TEST_F(SettingsFile, DefaultFilesFollowTheConfigFolders) {
    const QByteArray oldHome = qgetenv("XDG_CONFIG_HOME");
    const QByteArray oldDirs = qgetenv("XDG_CONFIG_DIRS");
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    const QString first = dir.filePath(QStringLiteral("first"));
    const QString second = dir.filePath(QStringLiteral("second"));
    qputenv("XDG_CONFIG_DIRS", (first + QLatin1Char(':') + second).toUtf8());
    EXPECT_EQ(QtSettingsStore::DefaultUserFile(), User());
    // When no folder in XDG_CONFIG_DIRS holds the file, the first folder in the list is chosen.
    EXPECT_EQ(QtSettingsStore::DefaultMachineFile(), first + QStringLiteral("/Korvan/Vell.ini"));
    // The first folder that has the file is the one read.
    QDir().mkpath(second + QStringLiteral("/Korvan"));
    WriteFile(second + QStringLiteral("/Korvan/Vell.ini"), "[MAPI]\nInstalled=0\n");
    EXPECT_EQ(QtSettingsStore::DefaultMachineFile(), second + QStringLiteral("/Korvan/Vell.ini"));
    for (const auto& [name, old] :
         {std::pair{"XDG_CONFIG_HOME", oldHome}, {"XDG_CONFIG_DIRS", oldDirs}}) {
        // A variable that was empty or unset before is unset here, not left set to an empty value.
        if (old.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, old);
    }
}

}  // namespace
}  // namespace vell
