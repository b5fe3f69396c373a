/*
 * Checks how the main form hands the page file, the word at the caret, the command field's text
 * and mail to its shell service. The fixture's fake shell records each execution as verb, file,
 * parameters and folder. It also keeps every mail request with a pending result callback, so a
 * test can answer for the desktop later. The prompts fake supplies save-dialog answers in order.
 * The last test swaps in the real QtShell and checks which arguments reach fake desktop programs
 * placed on PATH.
 */
#include <QAction>
#include <QLineEdit>
#include <QTest>

#include <filesystem>
#include <fstream>

#include "MainFormFixture.h"
#include "base/qt/QtStrings.h"
#include "settings/qt/QtShell.h"
#include "support/FakeDesktopPath.h"

namespace vell::test {
namespace {

using Execution = FakeShell::Execution;

class MainFormShell : public MainFormFilesTest {
protected:
    void SetUp() override {
        MainFormFilesTest::SetUp();
        // The fake shell belongs to the fixture, so its records are emptied here and each test
        // sees only the executions and mail it caused itself.
        shell.executed.clear();
        shell.mail.clear();
        shell.pendingMail.clear();
    }
    std::string Cwd() const { return CurrentFolder(); }
};

TEST_F(MainFormShell, RunSavesThePageAndOpensItByItsQuotedName) {
    const std::string name = folder / "my notes.txt";
    // The page is untitled, so Run first asks where to save, and this answer is taken by that
    // prompt.
    prompts.saveAnswers.push_back(name);
    Memo().SetText("hello");
    form->RunCommand(Command::Run);
    std::ifstream saved(name);
    EXPECT_TRUE(saved.good());
    // The quotes keep the name with its space one token; the shell gets it without them.
    EXPECT_EQ(shell.executed, (std::vector<Execution>{{"open", name, "", Cwd()}}));
}

TEST_F(MainFormShell, RunOnAnUntitledPageWhoseSaveIsCancelledRunsNothing) {
    // A nullopt answer stands for the user cancelling the save dialog, which must stop Run before
    // anything is executed.
    prompts.saveAnswers.push_back(std::nullopt);
    form->RunCommand(Command::Run);
    EXPECT_TRUE(shell.executed.empty());
}

TEST_F(MainFormShell, RunTextOpensTheWordAtTheCaret) {
    Memo().SetText("see https://example.org/a?b=1  now");
    // "see " is four characters, so the address spans offsets 4 to 29 and offset 10 lies inside
    // it; the word ends only at spaces, so the query part stays in it.
    Memo().SetSelStart(10);
    form->RunCommand(Command::RunTextAtCursor);
    EXPECT_EQ(shell.executed,
              (std::vector<Execution>{{"open", "https://example.org/a?b=1", "", Cwd()}}));

    shell.executed.clear();
    Memo().SetSelStart(30);  // between the two spaces
    form->RunCommand(Command::RunTextAtCursor);
    EXPECT_TRUE(shell.executed.empty());
}

TEST_F(MainFormShell, TheCommandFieldRunsItsTextOnEnterAndKeepsItSelected) {
    QLineEdit* field = form->CommandField();
    field->setText(QStringLiteral("grep -n \"two words\" caf\u00e9.txt"));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    // The first token becomes the program and the rest goes over as one parameter string with its
    // quotes intact; the non-ASCII letter arrives as UTF-8.
    EXPECT_EQ(
        shell.executed,
        (std::vector<Execution>{{"open", "grep", "-n \"two words\" caf\xC3\xA9.txt", Cwd()}}));
    EXPECT_EQ(field->selectedText(), field->text());
}

TEST_F(MainFormShell, SendMailHandsOverTheTextAndReportsOnlyErrors) {
    form->RunCommand(Command::SendMail);  // an empty page still opens the compose window
    Memo().SetText("caf\xE9\r\nbar");
    form->RunCommand(Command::SendMail);
    ASSERT_EQ(shell.mail.size(), 2U);
    EXPECT_EQ(shell.mail[0].Body, "");
    // The page text reaches the shell as UTF-8 and with its CR LF reduced to a single LF.
    EXPECT_EQ(shell.mail[1].Body, "caf\xC3\xA9\nbar");

    shell.pendingMail[0](1);  // abandoned
    EXPECT_TRUE(prompts.shown.empty());
    // Result 4 is reported, with the code written into the message text.
    shell.pendingMail[1](4);
    ASSERT_EQ(prompts.shown.size(), 1U);
    EXPECT_EQ(prompts.shown[0].text, "Error sending mail.  Mapi Error Code: 4");

    // A result arriving after the window has gone is dropped.
    form->RunCommand(Command::SendMail);
    // late is a copy of the callback taken while the form still exists, so calling it after the
    // reset exercises the path where the form is gone.
    auto late = shell.pendingMail.back();
    prompts.shown.clear();
    form.reset();
    late(3);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(MainFormShell, SendMailIsHiddenWhenTheMachineOrTheDesktopHasNoMail) {
    QAction* entry = form->Action("SendMail1");
    EXPECT_TRUE(entry->isVisible());
    // Hiding follows the setting at any time and takes the separator with it, so the menu keeps no
    // stray divider.
    form->SetMailInstalled(false);
    EXPECT_FALSE(entry->isVisible());
    EXPECT_FALSE(form->Action("MailSeparator")->isVisible());

    form.reset();
    // The shell's answer is only seen when a form is built, so a new form is made with the same
    // services.
    shell.canSendMail = false;
    form = std::make_unique<TMainForm>(MainFormServices{&prompts, &clipboard, &shell});
    EXPECT_FALSE(form->Action("SendMail1")->isVisible());
}

// The whole way to the desktop's programs, with fakes of them on PATH.
TEST_F(MainFormShell, RunRunTextCommandFieldAndMailReachTheDesktopPrograms) {
    // Puts fake desktop programs first on PATH; Recorded gives the arguments a program was started
    // with, and the checks skip the first entry.
    FakeDesktopPath desktop;
    QtShell desktopShell;
    // desktopShell is a local that dies when this body ends, while form belongs to the fixture and
    // would outlive it, hence the reset at the end.
    form = std::make_unique<TMainForm>(MainFormServices{&prompts, &clipboard, &desktopShell});
    form->show();

    const std::string name = folder / "run me.txt";
    prompts.saveAnswers.push_back(name);
    Memo().SetText("go to https://example.org/x today");
    form->RunCommand(Command::Run);
    const auto opened = desktop.Recorded("xdg-open");
    ASSERT_TRUE(opened);
    // The saved file is handed to xdg-open as a file URL whose local path is the saved name.
    EXPECT_EQ(QUrl(opened->value(1)).toLocalFile(), FileNameToQString(name));

    // "go to " is six characters, so offset 8 falls inside the address.
    Memo().SetSelStart(8);
    form->RunCommand(Command::RunTextAtCursor);
    const auto address = desktop.Recorded("xdg-open");
    ASSERT_TRUE(address);
    EXPECT_EQ(address->value(1), QStringLiteral("https://example.org/x"));

    form->CommandField()->setText(QStringLiteral("prog \"two words\""));
    QTest::keyClick(form->CommandField(), Qt::Key_Return);
    const auto program = desktop.Recorded("prog");
    ASSERT_TRUE(program);
    // The quotes group the two words into one argument and do not reach the program.
    EXPECT_EQ(program->mid(1), QStringList{QStringLiteral("two words")});

    form->RunCommand(Command::SendMail);
    const auto mail = desktop.Recorded("xdg-email");
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->mid(1), (QStringList{QStringLiteral("--utf8"), QStringLiteral("--body"),
                                         QStringLiteral("go to https://example.org/x today")}));
    form.reset();  // before the shell it was given
}

}  // namespace
}  // namespace vell::test
