/*
 * Tests file name helpers: backup names, the default .txt extension, extension and folder parts,
 * trimming, and storing names that may not be valid UTF-8 as valid UTF-8 text that turns back into
 * the same bytes.
 */
#include <gtest/gtest.h>

#include "base/FileNames.h"

namespace vell {
namespace {

// Only the last dot in the final path part starts the extension, so just the last one is replaced.
TEST(FileNames, BackupNameReplacesTheExtension) {
    struct Case {
        const char* name;
        const char* backup;
    } cases[] = {
        {"/d/notes.txt", "/d/notes.BAK"},
        {"/d/notes.doc", "/d/notes.BAK"},
        {"/d/notes", "/d/notes.BAK"},
        {"/d/archive.tar.gz", "/d/archive.tar.BAK"},
        {"/d.dir/notes", "/d.dir/notes.BAK"},  // a dot in a folder name is no extension
        {"notes.", "notes.BAK"},
        // A leading dot hides a file; it starts no extension, so dotfiles keep their
        // backups apart.
        {"/d/.profile", "/d/.profile.BAK"},
        {"/d/.bashrc", "/d/.bashrc.BAK"},
        {".notes.txt", ".notes.BAK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BackupFileName(c.name), c.backup);
    }
}

TEST(FileNames, TxtIsAddedOnlyWhenTheNameHasNoDot) {
    EXPECT_EQ(WithDefaultExtension("/d/report"), "/d/report.txt");
    // A trailing dot counts as an extension, so nothing is added.
    EXPECT_EQ(WithDefaultExtension("/d/report."), "/d/report.");
    EXPECT_EQ(WithDefaultExtension("/d/report.md"), "/d/report.md");
    EXPECT_EQ(WithDefaultExtension("/d.x/report"), "/d.x/report.txt");
    EXPECT_EQ(WithDefaultExtension("/d/.notes"), "/d/.notes.txt");
    EXPECT_EQ(WithDefaultExtension(".notes.md"), ".notes.md");
}

TEST(FileNames, PartsAndTrimming) {
    EXPECT_EQ(FileExtension("/d/a.GRU"), ".GRU");
    EXPECT_EQ(FileExtension("/d.x/a"), "");
    // A dotfile name has no extension.
    EXPECT_EQ(FileExtension("/d/.gru"), "");
    EXPECT_EQ(ExtractFileName("/d/a.txt"), "a.txt");
    EXPECT_EQ(ExtractFileDir("/d/a.txt"), "/d");
    EXPECT_EQ(ExtractFileDir("/a.txt"), "/");
    EXPECT_EQ(ExtractFileDir("a.txt"), "");
    // Whitespace and control characters are trimmed from both ends; the inner space stays.
    EXPECT_EQ(TrimName(" \t/d/a b.txt\r\n\x01"), "/d/a b.txt");
    EXPECT_TRUE(SameExtension(".gru", ".GRU"));
    EXPECT_FALSE(SameExtension(".gru", ".gr"));
}

TEST(FileNames, StoredTextGivesBackTheSameBytes) {
    // Invalid UTF-8 and names that already look like the hex form must all come back byte for
    // byte.
    for (const std::string name :
         {"/d/plain.txt", "/d/caf\xC3\xA9.txt",
          "/d/bad\xFF\xFE"
          "name.txt",
          "/d/\xC0\xAFover", "/d/\xED\xA0\x80surrogate", ":hex:2f", ":hex:zz", "/d/cut\xE2\x82"}) {
        SCOPED_TRACE(name);
        const std::string stored = FileNameToStoredText(name);
        EXPECT_TRUE(IsValidUtf8(stored));
        EXPECT_EQ(StoredTextToFileName(stored), name);
    }
    EXPECT_EQ(FileNameToStoredText("/d/caf\xC3\xA9.txt"), "/d/caf\xC3\xA9.txt");
    // A name that is not valid UTF-8 is stored as the prefix followed by lowercase hex of every
    // byte; "a" gives 61.
    EXPECT_EQ(FileNameToStoredText("a\xFF"), ":hex:61ff");
    EXPECT_EQ(StoredTextToFileName(":hex:oops"), ":hex:oops");  // written by hand
}

}  // namespace
}  // namespace vell
