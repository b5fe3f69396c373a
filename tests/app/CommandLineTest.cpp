/*
 * Tests for command-line expansion: turning arguments into pages to open or create, resolving them
 * against a current directory, and matching wildcards. A FakeTree supplies an in-memory
 * FileSystemView made of a listing function and an exists function, and records which directories
 * were listed. ExpandCommandLine is checked case by case against one fixed tree, once against the
 * real file system through a temporary folder, and MatchesWildcard is checked on its own.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/CommandLine.h"
#include "support/TempFolder.h"

namespace vell {
namespace {

using Kind = CommandLineItem::Kind;

// A small directory tree held in memory: each directory lists its entries.
struct FakeTree {
    // Keys are directory paths without a trailing slash; each value holds the entry names of that
    // directory.
    std::map<std::string, std::vector<std::string>> directories;
    // Every directory the code under test asks to list, after one trailing slash is removed.
    std::set<std::string> listed;

    // The first function lists a directory, dropping one trailing slash unless the path is just
    // "/", and gives an empty list for an unknown one. The second reports a path as existing when
    // it is a known directory or a name in its parent's listing: "/home/u/a.txt" splits at the
    // last slash into "/home/u" and "a.txt", which that listing holds.
    FileSystemView View() {
        return {[this](const std::string& dir) {
                    std::string key = dir;
                    if (key.size() > 1 && key.back() == '/')
                        key.pop_back();
                    listed.insert(key);
                    auto it = directories.find(key);
                    return it == directories.end() ? std::vector<std::string>{} : it->second;
                },
                [this](const std::string& path) {
                    if (directories.count(path))
                        return true;
                    const auto slash = path.find_last_of('/');
                    // A slash at index 0 means the parent is the root, so "/x" is looked up in
                    // "/".
                    const std::string dir = slash == 0 ? "/" : path.substr(0, slash);
                    auto it = directories.find(dir);
                    if (it == directories.end())
                        return false;
                    for (const auto& name : it->second)
                        if (name == path.substr(slash + 1))
                            return true;
                    return false;
                }};
    }
};

// "sub.txt" is both an entry of "/home/u" and a directory of its own, so a "*.txt" wildcard also
// meets a directory.
FakeTree Tree() {
    FakeTree tree;
    // Listed out of order on purpose: matches come in name order.
    tree.directories["/home/u"] = {"c.txt", "a.txt", "notes.md", "b.txt", "sub.txt", ".h.txt"};
    tree.directories["/home/u/sub.txt"] = {};
    tree.directories["/data"] = {"x.log", "y.log"};
    return tree;
}

TEST(ExpandCommandLine, TurnsArgumentsIntoPagesInOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::vector<CommandLineItem> expected;
    };
    const Case cases[] = {
        {"no arguments", {}, {}},
        {"existing file relative to the current directory",
         {"a.txt"},
         {{Kind::OpenFile, "/home/u/a.txt", false}}},
        {"missing file becomes a named page that replaces the start-up page",
         {"new.txt"},
         {{Kind::NewPage, "/home/u/new.txt", true}}},
        {"wildcard matches in name order, directories and hidden entries included",
         {"*.txt"},
         {{Kind::OpenFile, "/home/u/.h.txt", false},
          {Kind::OpenFile, "/home/u/a.txt", false},
          {Kind::OpenFile, "/home/u/b.txt", false},
          {Kind::OpenFile, "/home/u/c.txt", false},
          {Kind::OpenFile, "/home/u/sub.txt", false}}},
        {"question mark stands for one character",
         {"/data/?.log"},
         {{Kind::OpenFile, "/data/x.log", false}, {Kind::OpenFile, "/data/y.log", false}}},
        {"wildcard without a match is dropped", {"*.pdf"}, {}},
        {"wildcard in a missing directory is dropped", {"/nowhere/*"}, {}},
        {"absolute and parent steps are resolved",
         {"../u/./b.txt", "/data/../home/u/z"},
         {{Kind::OpenFile, "/home/u/b.txt", false}, {Kind::NewPage, "/home/u/z", true}}},
        {"only the first new name closes the start-up page",
         {"a.txt", "n1", "n2"},
         {{Kind::OpenFile, "/home/u/a.txt", false},
          {Kind::NewPage, "/home/u/n1", true},
          {Kind::NewPage, "/home/u/n2", false}}},
        {"a directory is handed to the opener",
         {"sub.txt/"},
         {{Kind::OpenFile, "/home/u/sub.txt", false}}},
        {"empty arguments are ignored", {""}, {}},
    };
    // Each case gets a fresh tree, so the listed set from one case does not carry into the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTree tree = Tree();
        EXPECT_EQ(ExpandCommandLine(c.args, "/home/u", tree.View()), c.expected);
    }
}

TEST(ExpandCommandLine, ListsTheDirectoryPartOfTheArgument) {
    FakeTree tree = Tree();
    ExpandCommandLine({"/data/*.log", "rel/*.c"}, "/home/u", tree.View());
    EXPECT_EQ(tree.listed, (std::set<std::string>{"/data", "/home/u/rel"}));
}

// Uses the real file system: a name holding bytes that are not valid UTF-8 must be found both when
// named outright and through a "bad*" wildcard.
TEST(ExpandCommandLine, NamesThatAreNotUtf8AreFoundAsTheyAre) {
    test::TempFolder folder;
    const std::string bad =
        "bad\xFF\xFE"
        "name.txt";
    test::WriteBytes(folder / bad, "x");
    const auto fs = LocalFileSystem();
    EXPECT_TRUE(fs.exists(folder / bad));
    const std::vector<CommandLineItem> open{{CommandLineItem::Kind::OpenFile, folder / bad, false}};
    EXPECT_EQ(ExpandCommandLine({bad}, folder.path().string(), fs), open);
    EXPECT_EQ(ExpandCommandLine({"bad*"}, folder.path().string(), fs), open);
}

// Matching is case-sensitive, '*' matches any run including an empty one, '?' exactly one
// character, and brackets are plain characters.
TEST(MatchesWildcard, StarAndQuestionMark) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    const Case cases[] = {
        {"readme.txt", "*.txt", true},
        {"readme.txt", "*.TXT", false},
        {"readme.txt", "r?edme*", false},
        {"readme.txt", "r??dme.*", true},
        {"a", "*", true},
        {"", "*", true},
        {"abcabd", "*ab?", true},
        {"abc", "a*b*c*d", false},
        {"a.b.c", "*.c", true},
        {"ac", "a?c", false},
        // A '*' in the name is matched by the pattern's '*', not taken as a literal.
        {"*x", "*", true},
        {"***", "**", true},
        {"a*b", "a*", true},
        {"x*", "*?", true},
        {".hidden", "*", true},
        {"[ab]", "[ab]", true},  // no bracket expressions
        {"a", "[ab]", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " on " + c.name);
        EXPECT_EQ(MatchesWildcard(c.name, c.pattern), c.matches);
    }
}

}  // namespace
}  // namespace vell
