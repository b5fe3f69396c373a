#include <gtest/gtest.h>

#include "base/FileNames.h"

namespace vell {
namespace {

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
        {".profile", ".BAK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BackupFileName(c.name), c.backup);
    }
}

TEST(FileNames, TxtIsAddedOnlyWhenTheNameHasNoDot) {
    EXPECT_EQ(WithDefaultExtension("/d/report"), "/d/report.txt");
    EXPECT_EQ(WithDefaultExtension("/d/report."), "/d/report.");
    EXPECT_EQ(WithDefaultExtension("/d/report.md"), "/d/report.md");
    EXPECT_EQ(WithDefaultExtension("/d.x/report"), "/d.x/report.txt");
}

TEST(FileNames, PartsAndTrimming) {
    EXPECT_EQ(FileExtension("/d/a.GRU"), ".GRU");
    EXPECT_EQ(FileExtension("/d.x/a"), "");
    EXPECT_EQ(ExtractFileName("/d/a.txt"), "a.txt");
    EXPECT_EQ(ExtractFileDir("/d/a.txt"), "/d");
    EXPECT_EQ(ExtractFileDir("/a.txt"), "/");
    EXPECT_EQ(ExtractFileDir("a.txt"), "");
    EXPECT_EQ(TrimName(" \t/d/a b.txt\r\n\x01"), "/d/a b.txt");
    EXPECT_TRUE(SameExtension(".gru", ".GRU"));
    EXPECT_FALSE(SameExtension(".gru", ".gr"));
}

}  // namespace
}  // namespace vell
