/*
 * Tests for the group-file helpers. IsGroupFile matches an extension without regard to case, and
 * only when groups are switched on. GroupMemberNames turns each hard line of a TextModel into a
 * trimmed name. ResolveGroupMember turns a member into a full path. OpenGroupMembers opens each
 * member that is not open yet. PageSet drives OpenGroupMembers recursively, and its pages list is
 * both the result and the "already open" check, so a group that lists itself or lists another
 * group opens each file once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/FileGroups.h"
#include "text/TextModel.h"

namespace vell {
namespace {

TEST(FileGroups, GroupExtensionIgnoresCase) {
    EXPECT_TRUE(IsGroupFile("/d/set.gru", true, ".GRU"));
    EXPECT_TRUE(IsGroupFile("/d/set.GRU", true, ".gru"));
    // The second argument false switches groups off, so even a matching extension is not a group.
    EXPECT_FALSE(IsGroupFile("/d/set.gru", false, ".GRU"));
    EXPECT_FALSE(IsGroupFile("/d/set.txt", true, ".GRU"));
    // Only the file name's own extension counts; a folder ending in the extension does not.
    EXPECT_FALSE(IsGroupFile("/d.gru/set", true, ".GRU"));
    EXPECT_FALSE(IsGroupFile("/d/set", true, ""));  // no extension is no group
}

TEST(FileGroups, MemberNamesAreTrimmedHardLines) {
    TextModel page;
    AdvanceTable advances;
    // Ten pixels per character and a width of 50 give five characters per visual line, so the
    // first name wraps across several visual lines.
    advances.fill(10);
    page.SetAdvances(advances);
    page.SetWrapWidth(50);
    page.SetWordWrap(true);  // a long name shown on several lines is still one name
    // Surrounding spaces and the trailing control byte are trimmed, and empty or whitespace-only
    // lines are dropped. The single byte \xe9 comes back as the two bytes \xc3\xa9.
    page.SetText(" /d/a long name.txt \r\n\r\n\t\r\nrel.txt\x01\r\ncaf\xe9.txt");
    EXPECT_EQ(GroupMemberNames(page),
              (std::vector<std::string>{"/d/a long name.txt", "rel.txt", "caf\xc3\xa9.txt"}));
}

// A tiny page set: opening a file adds its page first and, for a group, then opens its
// members, as opening a document does.
struct PageSet {
    // Maps a file name to its content. A name missing here still gets a page but has no members.
    std::map<std::string, std::string> disk;
    // Pages in the order they were opened; also consulted as the set of open pages.
    std::vector<std::string> pages;

    void Open(const std::string& name) {
        // The page is added before its members are read, so a member naming this group, directly
        // or through another group, is seen as already open and the recursion stops.
        pages.push_back(name);
        const auto file = disk.find(name);
        // Only a file present in disk and carrying the group extension has its members opened.
        if (file == disk.end() || !IsGroupFile(name, true, ".GRU"))
            return;
        TextModel group;
        group.SetText(file->second);
        // The resolver returns each member unchanged, so pages hold the names exactly as written
        // in the group.
        OpenGroupMembers(
            group, [](const std::string& member) { return member; },
            [&](const std::string& member) {
                return std::find(pages.begin(), pages.end(), member) != pages.end();
            },
            [&](const std::string& member) { Open(member); });
    }
};

TEST(FileGroups, RelativeMembersResolveAgainstTheCurrentThenTheGroupFolder) {
    // Decides which full paths count as existing files; every other name is treated as absent.
    const auto exists = [](const std::string& name) {
        return name == "/cwd/here.txt" || name == "/grp/sub/there.txt" || name == "/grp/g.gru" ||
               name == "/cwd/both.txt" || name == "/grp/both.txt";
    };
    struct Case {
        const char* member;
        const char* resolved;
    } cases[] = {
        {"here.txt", "/cwd/here.txt"},
        {"sub/there.txt", "/grp/sub/there.txt"},  // only beside the group file
        {"both.txt", "/cwd/both.txt"},            // the current folder comes first
        {"new.txt", "/cwd/new.txt"},              // found nowhere: a new page here
        {"./g.gru", "/grp/g.gru"},
        {"../x/../cwd/here.txt", "/cwd/here.txt"},
        {"/abs/./a.txt", "/abs/a.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        // "/cwd" is tried before the folder of "/grp/g.gru", and a name found in neither lands in
        // "/cwd". Dot segments are collapsed: "/cwd/../x/../cwd/here.txt" becomes
        // "/x/../cwd/here.txt" and then "/cwd/here.txt".
        EXPECT_EQ(ResolveGroupMember(c.member, "/grp/g.gru", "/cwd", exists), c.resolved);
    }
}

TEST(FileGroups, AGroupListingItselfByARelativeNameOpensOnce) {
    TextModel group;
    group.SetText("g.gru\r\n./a.txt");
    std::vector<std::string> pages{"/grp/g.gru"};
    OpenGroupMembers(
        group,
        [](const std::string& member) {
            // Only names under "/grp/" exist. "g.gru" is therefore absent in "/home" and resolves
            // to "/grp/g.gru", which is the open group itself and is skipped; "./a.txt" becomes
            // "/grp/a.txt".
            return ResolveGroupMember(member, "/grp/g.gru", "/home",
                                      [](const std::string& n) { return n.starts_with("/grp/"); });
        },
        [&](const std::string& name) {
            return std::find(pages.begin(), pages.end(), name) != pages.end();
        },
        [&](const std::string& name) { pages.push_back(name); });
    EXPECT_EQ(pages, (std::vector<std::string>{"/grp/g.gru", "/grp/a.txt"}));
}

TEST(FileGroups, EachGroupAndMemberOpensOnce) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> disk;
        std::vector<std::string> alreadyOpen;
        std::vector<std::string> pages;
    } cases[] = {
        {"members open after the group", {{"g.gru", "a\r\nb"}}, {}, {"g.gru", "a", "b"}},
        {"open members are skipped", {{"g.gru", "a\r\nb\r\nc"}}, {"b"}, {"b", "g.gru", "a", "c"}},
        {"a group listing itself", {{"g.gru", "g.gru\r\na"}}, {}, {"g.gru", "a"}},
        {"two groups listing each other",
         {{"g.gru", "h.gru\r\na"}, {"h.gru", "g.gru\r\nb"}},
         {},
         {"g.gru", "h.gru", "b", "a"}},
        {"missing members still get their pages",
         {{"g.gru", "gone1\r\ngone2"}},
         {},
         {"g.gru", "gone1", "gone2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // pages starts with alreadyOpen, so a member listed there is skipped and keeps its earlier
        // place.
        PageSet set{c.disk, c.alreadyOpen};
        // For the two groups: g is added, and its first member h is opened and added. h lists g,
        // which is already open, then b. Control then returns to g's next member a, which gives
        // the order g, h, b, a.
        set.Open("g.gru");
        EXPECT_EQ(set.pages, c.pages);
    }
}

}  // namespace
}  // namespace vell
