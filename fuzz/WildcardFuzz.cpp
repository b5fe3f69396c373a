// Command-line wildcards against fnmatch(pattern, name, 0). The matcher knows only '*'
// and '?'; every other character is literal, so '[' and '\' are escaped for fnmatch.
// Names hold no '/' (they are directory entries) and no NUL.

#include <fnmatch.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/CommandLine.h"

namespace vell {
namespace {

// Holds both wildcards, plain letters in two cases, and the characters fnmatch treats specially
// inside brackets ('[', ']', '!', '-', '\\'), so the escaping in ForFnmatch gets exercised.
constexpr std::string_view kAlphabet = "*?ab.[]\\!-A";

// Puts a backslash before each '[' and '\\' so that fnmatch reads them as literals; for example
// "a[b" becomes "a\[b". '!' and '-' need no escape, since they only act inside a bracket.
std::string ForFnmatch(const std::string& pattern) {
    std::string out;
    for (char c : pattern) {
        if (c == '[' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

// With flags 0, '*' and '?' also match a leading '.', which is the rule MatchesWildcard keeps.
bool Reference(const std::string& name, const std::string& pattern) {
    return fnmatch(ForFnmatch(pattern).c_str(), name.c_str(), 0) == 0;
}

// A NUL would cut the name short at c_str(), and a '/' would split it into a path, so both become
// 'a'; "x/y" becomes "xay".
std::string Clean(std::string s) {
    for (char& c : s) {
        if (c == '\0' || c == '/')
            c = 'a';
    }
    return s;
}

}  // namespace
}  // namespace vell

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vell;
    fuzz::Input in(data, size);
    const bool anyByte = in.Bool();
    const auto draw = [&](std::size_t maxLength) {
        return Clean(anyByte ? in.Bytes(maxLength) : in.From(kAlphabet, maxLength));
    };
    const std::string pattern = draw(12);
    std::vector<std::string> names;
    while (!in.Empty() && names.size() < 8)
        names.push_back(draw(12));

    std::vector<std::string> expected;
    for (const std::string& name : names) {
        const bool matches = MatchesWildcard(name, pattern);
        if (matches != Reference(name, pattern)) {
            std::fprintf(stderr, "pattern '%s' name '%s': %d\n", pattern.c_str(), name.c_str(),
                         matches);
        }
        FUZZ_CHECK(matches == Reference(name, pattern));
        // ExpandCommandLine skips "." and "..", and the listing below leaves out empty names, so
        // neither can be among the opened files.
        if (matches && !name.empty() && name != "." && name != "..")
            expected.push_back("/d/" + name);
    }

    // The expansion of "/d/PATTERN" opens exactly the matching entries, in name order.
    if (pattern.find_first_of("*?") != std::string::npos && !pattern.empty()) {
        FileSystemView fs;
        fs.listDirectory = [&](const std::string& directory) {
            FUZZ_CHECK(directory == "/d/" || directory == "/d");
            std::vector<std::string> entries;
            for (const std::string& name : names)
                if (!name.empty())
                    entries.push_back(name);
            return entries;
        };
        fs.exists = [](const std::string&) { return false; };
        // A name drawn twice is listed twice and opened twice; sorting and removing duplicates
        // makes the comparison ignore that.
        std::sort(expected.begin(), expected.end());
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        std::vector<std::string> opened;
        for (const CommandLineItem& item : ExpandCommandLine({"/d/" + pattern}, "/", fs)) {
            FUZZ_CHECK(item.kind == CommandLineItem::Kind::OpenFile);
            opened.push_back(item.name);
        }
        // ExpandCommandLine sorts the matches of its one argument, so duplicates sit next to each
        // other and unique removes them all.
        opened.erase(std::unique(opened.begin(), opened.end()), opened.end());
        FUZZ_CHECK(opened == expected);
    }
    return 0;
}
