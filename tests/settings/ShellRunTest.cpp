/*
 * Tests SplitShellCommand, which cuts a command line into a program and the rest of the line. Also
 * tests ShellRun, which splits a line and asks a FakeShell to execute it, with a verb chosen by
 * whether the program names one of the shell's folders.
 */
#include "settings/ShellRun.h"

#include <gtest/gtest.h>

#include "support/FakeShell.h"

namespace vell {
namespace {

using Execution = test::FakeShell::Execution;

TEST(ShellRun, SplitsAtSpacesOutsideQuotes) {
    // The first space outside quotes ends the program and is dropped, and the rest is kept as
    // written except for a dropped trailing space. Quotes around the whole program are removed,
    // and an unclosed quote runs to the end. Quotes inside a token stay in the text but still
    // protect its spaces.
    struct Case {
        const char* line;
        ShellCommand command;
    } cases[] = {
        {"notepad a.txt b.txt", {"notepad", "a.txt b.txt"}},
        {R"("/opt/my tools/edit" "my file.txt" -x)", {"/opt/my tools/edit", R"("my file.txt" -x)"}},
        {"notepad  a.txt", {"notepad", " a.txt"}},  // two spaces keep an empty token
        {"notepad a.txt ", {"notepad", "a.txt"}},   // a trailing space adds none
        {R"("unclosed name)", {"unclosed name", ""}},
        {R"(a"b c"d e)", {R"(a"b c"d)", "e"}},  // quotes inside a token stay
        {"", {"", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitShellCommand(c.line), c.command) << c.line;
}

TEST(ShellRun, AsksTheShellWithTheVerbForWhatIsNamed) {
    // For a folder, Explore in any case gives explore, while OPEN, print or no verb give open. A
    // file gets open even with explore, and a blank or empty quoted line runs nothing.
    struct Case {
        const char* line;
        const char* folderVerb;
        std::vector<Execution> expected;
    } cases[] = {
        {"notepad a.txt b.txt", "", {{"open", "notepad", "a.txt b.txt", "/cur"}}},
        {"   ", "", {}},
        {"\"\"", "", {}},
        {"/home/u/docs", "Explore", {{"explore", "/home/u/docs", "", "/cur"}}},
        {"/home/u/docs", "OPEN", {{"open", "/home/u/docs", "", "/cur"}}},
        {"/home/u/docs", "print", {{"open", "/home/u/docs", "", "/cur"}}},
        {"/home/u/docs", "", {{"open", "/home/u/docs", "", "/cur"}}},
        {"/home/u/docs.txt", "explore", {{"open", "/home/u/docs.txt", "", "/cur"}}},
    };
    for (const Case& c : cases) {
        test::FakeShell shell;
        shell.folders = {"/home/u/docs"};
        shell.folderVerb = c.folderVerb;
        ShellRun(shell, c.line, "/cur");
        EXPECT_EQ(shell.executed, c.expected) << c.line << " / " << c.folderVerb;
    }
}

}  // namespace
}  // namespace vell
