/*
 * Turns the command-line arguments into one ProgramOptions and supplies the texts printed for
 * --help and --version; the caller acts on the returned action.
 */
#include "app/ProgramOptions.h"

#include "app/ProgramInfo.h"

namespace vell {

ProgramOptions ParseProgramOptions(const std::vector<std::string>& arguments) {
    ProgramOptions options;
    bool optionsEnded = false;
    // Arguments are taken in order, so the first help, version or unknown option returns at once
    // and drops any file names gathered before it: {"a.txt", "--help"} gives ShowHelp with no
    // files.
    for (const std::string& argument : arguments) {
        // "-" alone names a file, as it does for most tools that take file names.
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            // Reached after "--", for any argument shorter than two characters (the empty one
            // too), and for anything not starting with '-'.
            options.fileArguments.push_back(argument);
        } else if (argument == "--") {
            // Every later argument, a second "--" included, becomes a file name: {"--", "-x"}
            // gives Run with fileArguments {"-x"}.
            optionsEnded = true;
        } else if (argument == "-h" || argument == "--help") {
            return {ProgramOptions::Action::ShowHelp, {}, {}};
        } else if (argument == "--version") {
            return {ProgramOptions::Action::ShowVersion, {}, {}};
        } else {
            return {ProgramOptions::Action::Reject,
                    {},
                    "vell: unknown option '" + argument +
                        "'\n"
                        "Try 'vell --help' for the options; to open a file whose name begins "
                        "with '-', put '--' before it: vell -- " +
                        argument + "\n"};
        }
    }
    return options;
}

std::string UsageText() {
    return "Usage: vell [OPTION]... [--] [FILE]...\n"
           "Open each FILE as a page of the Vell text editor.\n"
           "\n"
           "A FILE may hold the wildcards '*' and '?' (quote them for the shell); a name\n"
           "that does not exist opens as an empty page that the first Save writes.\n"
           "\n"
           "  -h, --help     show this help and exit\n"
           "      --version  show the program's name and version and exit\n"
           "      --         end the options: every later argument is a file name\n"
           "\n"
           "Settings and the recent documents are kept in $XDG_CONFIG_HOME/Korvan/Vell.ini\n"
           "(~/.config/Korvan/Vell.ini by default). See vell(1) for more.\n";
}

std::string VersionText() {
    return "Vell " + ProgramVersion() + "\n";
}

}  // namespace vell
