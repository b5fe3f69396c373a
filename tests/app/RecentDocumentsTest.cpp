/*
 * Tests the recent-documents list: how Add orders and caps names, when the shell is told, and
 * which menu entries the list gives. It also covers saving to and loading from a settings store
 * under the "RecentFiles" section. Append fills a list without applying any rule, so each case
 * sets a starting state and then applies one Add or one load. Loading takes its file-exists check
 * as a function, which the tests replace with lambdas.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/RecentDocuments.h"
#include "base/FileNames.h"
#include "support/FakeSettingsStore.h"
#include "support/FakeShell.h"

namespace vell {
namespace {

using Names = std::vector<std::string>;

// Gives count names built from the stem; for example, 3 gives "f0", "f1", "f2".
Names Numbered(int count, const char* stem = "f") {
    Names names;
    for (int i = 0; i < count; ++i)
        names.push_back(stem + std::to_string(i));
    return names;
}

TEST(RecentDocuments, AdditionRules) {
    struct Case {
        const char* name;
        Names before;  // most recent first
        std::string added;
        int max;
        Names after;
    } cases[] = {
        {"new name goes first", {"a", "b"}, "c", 10, {"c", "a", "b"}},
        {"listed name moves to the top", {"a", "b", "c"}, "c", 10, {"c", "a", "b"}},
        {"names that differ in case are two files",
         {"a", "B.txt"},
         "b.txt",
         10,
         {"b.txt", "a", "B.txt"}},
        {"a full list drops its oldest", Numbered(10), "new", 10,
         [] {
             Names n = Numbered(9);
             n.insert(n.begin(), "new");
             return n;
         }()},
        {"a lowered maximum drops one name per addition", Numbered(10), "new", 3,
         [] {
             Names n = Numbered(9);
             n.insert(n.begin(), "new");
             return n;
         }()},
        {"maximum 0 empties the list", {"a"}, "b", 0, {}},
        {"an empty name empties the list", {"a"}, "", 10, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A null shell pointer means there is no shell to tell.
        RecentDocuments list(nullptr);
        for (const auto& name : c.before)
            list.Append(name);
        // Ten names plus "new" under a maximum of 10 keep "new" and f0 to f8, dropping f9. Under a
        // maximum of 3 the result is the same ten names, because each addition trims only one
        // name.
        list.Add(c.added, TellShell::No, {.maxRecentDocs = c.max});
        EXPECT_EQ(list.Names(), c.after);
    }
}

TEST(RecentDocuments, ShellIsToldOnlyWhenAskedAndAllowed) {
    test::FakeShell shell;
    RecentDocuments list(&shell);
    // Only the first addition reaches the shell: the others either do not ask, have the shell menu
    // turned off, or have a maximum of 0.
    list.Add("/d/a.txt", TellShell::Yes, {});
    list.Add("/d/b.txt", TellShell::No, {});
    list.Add("/d/c.txt", TellShell::Yes, {.addToShellMenu = false});
    list.Add("/d/d.txt", TellShell::Yes, {.maxRecentDocs = 0});
    EXPECT_EQ(shell.added, Names{"/d/a.txt"});
}

TEST(RecentDocuments, MenuEntries) {
    RecentDocuments list(nullptr);
    auto entries = list.MenuEntries();
    ASSERT_EQ(entries.size(), 1u);
    // An empty list still gives one disabled "(Empty)" entry with tag -1, and NameAt(-1) gives no
    // name.
    EXPECT_EQ(entries[0].caption, "(Empty)");
    EXPECT_EQ(entries[0].tag, -1);
    EXPECT_FALSE(entries[0].enabled);
    EXPECT_FALSE(list.NameAt(-1));

    list.Add("/d/b.txt", TellShell::No, {});
    list.Add("/d/a.txt", TellShell::No, {});
    entries = list.MenuEntries();
    ASSERT_EQ(entries.size(), 2u);
    // Captions number entries from 1, most recent first, while tags are the zero-based index that
    // NameAt takes.
    EXPECT_EQ(entries[0].caption, "1:  /d/a.txt");
    EXPECT_EQ(entries[1].caption, "2:  /d/b.txt");
    EXPECT_EQ(entries[1].tag, 1);
    EXPECT_TRUE(entries[1].enabled);
    EXPECT_EQ(list.NameAt(1), "/d/b.txt");
    EXPECT_FALSE(list.NameAt(2));
}

TEST(RecentDocuments, StoredListRoundTrip) {
    test::FakeSettingsStore store;
    store.WriteString("RecentFiles", "Stale", "x");
    RecentDocuments list(nullptr);
    list.Add("/d/b.txt", TellShell::No, {});
    list.Add("/d/a.txt", TellShell::No, {});
    // Saving replaces the whole section: the stale key written above is gone, and only NumFiles,
    // File0 and File1 remain.
    SaveRecentDocuments(list, store);
    EXPECT_EQ(store.values, (std::map<test::FakeSettingsStore::Key, std::string>{
                                {{"RecentFiles", "NumFiles"}, "2"},
                                {{"RecentFiles", "File0"}, "/d/a.txt"},
                                {{"RecentFiles", "File1"}, "/d/b.txt"}}));

    test::FakeShell shell;
    RecentDocuments loaded(&shell);
    LoadRecentDocuments(loaded, store, {}, [](const std::string&) { return true; });
    EXPECT_EQ(loaded.Names(), (Names{"/d/a.txt", "/d/b.txt"}));
    // Loading a list does not tell the shell.
    EXPECT_TRUE(shell.added.empty());

    // A name that is not UTF-8 is stored as text the store keeps, and comes back
    // byte for byte.
    const std::string bytes =
        "/d/bad\xFF\xFE"
        "name.txt";
    list.Add(bytes, TellShell::No, {});
    SaveRecentDocuments(list, store);
    // The stored value is valid UTF-8 even though the name is not, yet loading gives back the
    // original bytes.
    EXPECT_TRUE(IsValidUtf8(store.values[{"RecentFiles", "File0"}]));
    RecentDocuments again(nullptr);
    LoadRecentDocuments(again, store, {}, [](const std::string&) { return true; });
    EXPECT_EQ(again.Names(), (Names{bytes, "/d/a.txt", "/d/b.txt"}));
}

TEST(RecentDocuments, LoadingRules) {
    // Any name containing "gone" counts as a missing file.
    const auto exists = [](const std::string& name) {
        return name.find("gone") == std::string::npos;
    };
    struct Case {
        const char* name;
        std::map<std::string, std::string> stored;
        RecentDocumentOptions options;
        Names loaded;
    } cases[] = {
        {"nothing stored", {}, {}, {}},
        {"NumFiles limits what is read",
         {{"NumFiles", "2"}, {"File0", "a"}, {"File1", "b"}, {"File2", "c"}},
         {},
         {"a", "b"}},
        {"missing, blank and damaged entries are skipped",
         {{"NumFiles", "4"}, {"File0", " a\t"}, {"File1", "  "}, {"File3", "d"}},
         {},
         {"a", "d"}},
        {"damaged NumFiles reads as none", {{"NumFiles", "two"}, {"File0", "a"}}, {}, {}},
        {"purged when gone", {{"NumFiles", "2"}, {"File0", "gone"}, {"File1", "b"}}, {}, {"b"}},
        {"kept when not purging",
         {{"NumFiles", "2"}, {"File0", "gone"}, {"File1", "b"}},
         {.purgeNonExistentFiles = false},
         {"gone", "b"}},
        {"more stored than allowed shrinks by one",
         {{"NumFiles", "4"}, {"File0", "a"}, {"File1", "b"}, {"File2", "c"}, {"File3", "d"}},
         {.maxRecentDocs = 2},
         {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakeSettingsStore store;
        for (const auto& [name, value] : c.stored)
            store.WriteString("RecentFiles", name, value);
        RecentDocuments list(nullptr);
        // The leftover name must be gone afterwards, so loading replaces the list instead of
        // adding to it.
        list.Append("left over");
        // Names are trimmed, and blank or missing slots are skipped. A NumFiles that is not a
        // number reads as zero, and missing files are dropped unless purging is off. Four stored
        // names with a maximum of 2 load as three, the same shrink by one that Add uses.
        LoadRecentDocuments(list, store, c.options, exists);
        EXPECT_EQ(list.Names(), c.loaded);
    }
}

}  // namespace
}  // namespace vell
