#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vell {

class Shell;

/// A command line split into what is run and what it is given.
struct ShellCommand {
    std::string File;        ///< the first token, its enclosing quotes removed
    std::string Parameters;  ///< the other tokens joined by one space, quotes as typed
    bool operator==(const ShellCommand&) const = default;
};

/// Splits a command line at spaces outside double quotes. Two spaces in a row make an
/// empty token, which the parameters keep; a trailing empty token is dropped.
std::vector<std::string> SplitShellTokens(std::string_view commandLine);

/// The command a line names; File is empty when the line has no token.
ShellCommand SplitShellCommand(std::string_view commandLine);

/// The verb for a folder from the desktop's default folder action: "open" or
/// "explore" in any letter case; anything else is "open".
std::string ShellVerb(std::string_view folderAction);

/// Lets the shell carry out a command line, from `currentFolder`. Reports nothing.
void ShellRun(Shell& shell, std::string_view commandLine, const std::string& currentFolder);

}  // namespace vell
