#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vell {

/// The file system as command-line expansion sees it.
struct FileSystemView {
    /// Names of the entries of a directory (files and directories, without "." and
    /// ".."); empty when it cannot be listed.
    std::function<std::vector<std::string>(const std::string& directory)> listDirectory;
    /// Whether a file or directory of that name exists.
    std::function<bool(const std::string& path)> exists;
};

/// The file system itself, names as their bytes (a name that is not UTF-8 is found as
/// it is).
FileSystemView LocalFileSystem();

/// What to do for one name of the command line.
struct CommandLineItem {
    enum class Kind {
        OpenFile,  ///< an existing entry: open it (a directory is reported by the opener)
        NewPage,   ///< nothing of that name: an empty page carrying the name
    };
    Kind kind = Kind::OpenFile;
    std::string name;  ///< absolute, with "." and ".." steps resolved
    /// Set on the first NewPage item: the untitled start-up page goes once it is added.
    bool closesStartupPage = false;

    friend bool operator==(const CommandLineItem&, const CommandLineItem&) = default;
};

/// Expands the program's arguments into pages to open, in argument order.
///
/// Only the name part (after the last '/') may hold the wildcards '*' and '?'; matches
/// come in name order and include directories and hidden entries. A name that matches
/// nothing becomes a NewPage item unless it holds a wildcard, in which case it is
/// dropped. Relative names resolve against `currentDirectory`; empty arguments are
/// ignored.
std::vector<CommandLineItem> ExpandCommandLine(const std::vector<std::string>& arguments,
                                               const std::string& currentDirectory,
                                               const FileSystemView& fileSystem);

/// Whether `name` matches `pattern`, where '*' stands for any run of characters and
/// '?' for one character; every other character, '[' and '\\' included, stands for
/// itself. Case-sensitive, as file names are, and a leading '.' needs no explicit match.
bool MatchesWildcard(const std::string& name, const std::string& pattern);

}  // namespace vell
