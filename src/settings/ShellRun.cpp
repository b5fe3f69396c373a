/*
 * Runs a user's command line through the Shell interface. SplitShellTokens cuts the line at
 * unquoted spaces. SplitShellCommand takes the first token as the file, without its quotes, and
 * rejoins the rest as parameters. ShellRun asks the shell whether that file is a folder to choose
 * the verb, then executes.
 */
#include "settings/ShellRun.h"

#include <algorithm>
#include <cctype>

#include "platform/Shell.h"

namespace vell {

std::vector<std::string> SplitShellTokens(std::string_view commandLine) {
    std::vector<std::string> tokens;
    std::string token;
    bool quoted = false;
    for (const char c : commandLine) {
        // Every unquoted space ends a token, even an empty one, so "a  b" gives "a", "", "b".
        if (c == ' ' && !quoted) {
            tokens.push_back(std::move(token));
            token.clear();
            continue;
        }
        // The quote is kept in the token and toggles after it: `"a b" c` gives `"a b"` and `c`.
        token += c;
        if (c == '"')
            quoted = !quoted;
    }
    // A trailing space has left an empty token, which is dropped here.
    if (!token.empty())
        tokens.push_back(std::move(token));
    return tokens;
}

ShellCommand SplitShellCommand(std::string_view commandLine) {
    const std::vector<std::string> tokens = SplitShellTokens(commandLine);
    if (tokens.empty())
        return {};
    ShellCommand command;
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        if (i > 1)
            command.Parameters += ' ';
        command.Parameters += tokens[i];
    }
    std::string_view file = tokens.front();
    // Strips the opening quote, and the closing one only when present; `""` leaves File empty.
    if (file.starts_with('"')) {
        file.remove_prefix(1);
        if (file.ends_with('"'))
            file.remove_suffix(1);
    }
    command.File = std::string(file);
    return command;
}

std::string ShellVerb(std::string_view folderAction) {
    std::string verb(folderAction);
    std::transform(verb.begin(), verb.end(), verb.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The returned verb is lowercased, so "Explore" gives "explore".
    return verb == "open" || verb == "explore" ? verb : "open";
}

void ShellRun(Shell& shell, std::string_view commandLine, const std::string& currentFolder) {
    const ShellCommand command = SplitShellCommand(commandLine);
    // Only spaces, or an empty pair of quotes, name nothing to run.
    if (command.File.empty())
        return;
    const std::string verb = shell.IsFolder(command.File, currentFolder)
                                 ? ShellVerb(shell.FolderVerb())
                                 : std::string("open");
    shell.Execute(verb, command.File, command.Parameters, currentFolder);
}

}  // namespace vell
