/*
 * Turns program arguments into pages to open or create, and reaches the disk only through a
 * FileSystemView so that a caller can supply its own. ExpandCommandLine splits each argument into
 * a directory and a name part. A name part holding '*' or '?' is matched by MatchesWildcard
 * against listDirectory's entries; any other name is looked up with exists. Absolute resolves
 * every resulting path against the current directory without touching the disk.
 */
#include "app/CommandLine.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

namespace vell {
namespace {

bool HasWildcard(const std::string& text) {
    return text.find_first_of("*?") != std::string::npos;
}

// Purely lexical: with currentDirectory "/home", "sub/../a.txt" gives "/home/a.txt". A trailing
// '/' stays, so "/d/" remains "/d/".
std::string Absolute(const std::string& path, const std::string& currentDirectory) {
    std::filesystem::path p(path);
    if (p.is_relative())
        p = std::filesystem::path(currentDirectory) / p;
    return p.lexically_normal().string();
}

}  // namespace

FileSystemView LocalFileSystem() {
    return {[](const std::string& directory) {
                std::vector<std::string> names;
                DIR* dir = ::opendir(directory.c_str());
                // A directory that cannot be opened lists as empty, which the caller treats as no
                // matches.
                if (dir == nullptr)
                    return names;
                while (const dirent* entry = ::readdir(dir)) {
                    const std::string name = entry->d_name;
                    if (name != "." && name != "..")
                        names.push_back(name);
                }
                ::closedir(dir);
                return names;
            },
            [](const std::string& path) {
                struct stat st {};
                return ::stat(path.c_str(), &st) == 0;
            }};
}

// Trace of "abcb" against "*b": the '*' is recorded, and 'a' then 'c' fail against 'b'. Each retry
// lets the star absorb one more character, and the final 'b' matches, leaving p at the pattern's
// end. Only the last '*' is kept as the retry point, because an earlier star never needs to absorb
// more once a later one can.
bool MatchesWildcard(const std::string& name, const std::string& pattern) {
    // Iterative match with one backtrack point: the position after the last '*'.
    std::size_t n = 0, p = 0;
    std::size_t starP = std::string::npos, starN = 0;
    while (n < name.size()) {
        // A '*' in the pattern is always a wildcard, even where the name has a '*' too.
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (starP != std::string::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left over at the end match the empty rest, so "ab" matches "ab**". The empty name
    // matches only "" or a pattern made only of stars.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::vector<CommandLineItem> ExpandCommandLine(const std::vector<std::string>& arguments,
                                               const std::string& currentDirectory,
                                               const FileSystemView& fileSystem) {
    std::vector<CommandLineItem> items;
    bool startupPageClosed = false;
    // Taken by value so that trailing slashes can be stripped. A lone "/" is kept, which gives
    // directory "/" and an empty name part, so exists is asked about the root itself.
    for (std::string argument : arguments) {
        // "dir/" names the directory itself, not the entries in it.
        while (argument.size() > 1 && argument.back() == '/')
            argument.pop_back();
        if (argument.empty())
            continue;

        const auto slash = argument.find_last_of('/');
        std::string directory =
            slash == std::string::npos ? currentDirectory : argument.substr(0, slash + 1);
        if (directory.empty() || directory.back() != '/')
            directory += '/';
        const std::string pattern =
            slash == std::string::npos ? argument : argument.substr(slash + 1);

        std::vector<std::string> matches;
        if (HasWildcard(pattern)) {
            for (const auto& entry :
                 fileSystem.listDirectory(Absolute(directory, currentDirectory)))
                if (entry != "." && entry != ".." && MatchesWildcard(entry, pattern))
                    matches.push_back(entry);
            std::sort(matches.begin(), matches.end());
        } else if (fileSystem.exists(Absolute(directory + pattern, currentDirectory))) {
            matches.push_back(pattern);
        }

        if (!matches.empty()) {
            for (const auto& match : matches)
                items.push_back({CommandLineItem::Kind::OpenFile,
                                 Absolute(directory + match, currentDirectory), false});
        } else if (!HasWildcard(argument)) {
            items.push_back({CommandLineItem::Kind::NewPage,
                             Absolute(directory + pattern, currentDirectory), !startupPageClosed});
            // Later NewPage items get false, so the start-up page is closed once across all
            // arguments.
            startupPageClosed = true;
        }
    }
    return items;
}

}  // namespace vell
