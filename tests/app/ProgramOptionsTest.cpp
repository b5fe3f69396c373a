/*
 * Checks how ParseProgramOptions splits command-line words into one action and a list of file
 * names. It also checks the texts printed for help, version and a rejected option. Each table row
 * gives the words, the expected action and files, and through the action whether an error text
 * should be set.
 */
#include "app/ProgramOptions.h"

#include <gtest/gtest.h>

#include "app/ProgramInfo.h"

namespace vell {
namespace {

using Action = ProgramOptions::Action;

struct OptionsCase {
    const char* name;
    std::vector<std::string> arguments;
    Action action;
    std::vector<std::string> files;
};

TEST(ProgramOptionsTest, SplitsOptionsFromFileNames) {
    // Help or version anywhere discards the file names, and the first option decides. After "--"
    // every word is a file, even another "--". An unknown option rejects the line and stops
    // reading, so options after it are never seen.
    const std::vector<OptionsCase> cases = {
        {"no arguments", {}, Action::Run, {}},
        {"file names and wildcards unchanged",
         {"a.txt", "*.log", "dir/b"},
         Action::Run,
         {"a.txt", "*.log", "dir/b"}},
        {"a lone dash is a file name", {"-"}, Action::Run, {"-"}},
        {"long help", {"a.txt", "--help", "b.txt"}, Action::ShowHelp, {}},
        {"short help", {"-h"}, Action::ShowHelp, {}},
        {"version", {"--version"}, Action::ShowVersion, {}},
        {"the first option decides", {"--version", "--help"}, Action::ShowVersion, {}},
        {"double dash ends the options",
         {"a", "--", "--help", "-x", "--"},
         Action::Run,
         {"a", "--help", "-x", "--"}},
        {"a name with a dash inside", {"my-file", "a--b"}, Action::Run, {"my-file", "a--b"}},
        {"unknown short option", {"a.txt", "-x"}, Action::Reject, {}},
        {"unknown long option", {"--verbose"}, Action::Reject, {}},
        {"help with a value is not help", {"--help=all"}, Action::Reject, {}},
        {"an option after an unknown one is not reached", {"-q", "--help"}, Action::Reject, {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const ProgramOptions options = ParseProgramOptions(row.arguments);
        EXPECT_EQ(options.action, row.action);
        EXPECT_EQ(options.fileArguments, row.files);
        // An error text is set exactly when the action is Reject.
        EXPECT_EQ(options.error.empty(), row.action != Action::Reject);
    }
}

TEST(ProgramOptionsTest, RejectionNamesTheOptionAndTheWayToOpenSuchAFile) {
    const ProgramOptions options = ParseProgramOptions({"-x"});
    EXPECT_NE(options.error.find("unknown option '-x'"), std::string::npos) << options.error;
    // The message shows how to put "--" before the name, so that a file named like an option can
    // still be opened.
    EXPECT_NE(options.error.find("vell -- -x"), std::string::npos) << options.error;
    EXPECT_EQ(options.error.back(), '\n');
}

TEST(ProgramOptionsTest, TextsNameTheOptionsAndTheBuiltVersion) {
    EXPECT_EQ(VersionText(), "Vell " + ProgramVersion() + "\n");
    // The built version holds only digits and dots.
    EXPECT_EQ(ProgramVersion().find_first_not_of("0123456789."), std::string::npos);
    const std::string usage = UsageText();
    for (const char* option : {"--help", "-h", "--version", "--"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace vell
