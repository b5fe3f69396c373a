#pragma once

#include <string>
#include <vector>

namespace vell {

/// What the command line asks the program to do.
struct ProgramOptions {
    enum class Action {
        Run,          ///< start the editor with `fileArguments`
        ShowHelp,     ///< print UsageText() on standard output, exit 0
        ShowVersion,  ///< print VersionText() on standard output, exit 0
        Reject,       ///< print `error` on standard error, exit 2
    };
    Action action = Action::Run;
    /// The file names and wildcards, in order, for ExpandCommandLine.
    std::vector<std::string> fileArguments;
    /// For Reject: the message, ending in a line break.
    std::string error;
};

/// Splits the arguments (without the program name) into options and file names.
///
/// "-h"/"--help" and "--version" act at once, so the first option decides; "--" ends
/// the options and every later argument is a file name; any other argument that
/// begins with '-' (except "-" alone) is rejected. Everything else is a file name.
ProgramOptions ParseProgramOptions(const std::vector<std::string>& arguments);

/// The usage text for "--help", ending in a line break.
std::string UsageText();

/// The product name and version for "--version", ending in a line break.
std::string VersionText();

}  // namespace vell
