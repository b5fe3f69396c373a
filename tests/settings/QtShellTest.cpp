/*
 * Runs QtShell against fake desktop programs from FakeDesktopPath. Recorded(name) gives the
 * argument list a program was started with, beginning with the folder it ran in, or nothing if the
 * program did not run. The tests check three routes: documents and addresses go to xdg-open, other
 * programs start directly with split arguments, and mail goes to xdg-email with its exit code
 * passed to a callback.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <optional>

#include "base/qt/QtStrings.h"
#include "settings/qt/QtShell.h"
#include "support/FakeDesktopPath.h"

namespace vell {
namespace {

class QtShellPath : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(work.isValid()); }
    std::optional<QStringList> Recorded(const char* name) { return path.Recorded(name); }

    std::string Work() const { return QStringToFileName(work.path()); }

    test::FakeDesktopPath path;
    QTemporaryDir work;
    QtShell shell;
};

TEST_F(QtShellPath, DocumentsAndAddressesGoToTheDesktopHandler) {
    QFile document(work.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    document.close();

    shell.Execute("open", "notes.txt", "", Work());
    const auto opened = Recorded("xdg-open");
    ASSERT_TRUE(opened);
    // The relative name is resolved against the working folder. Comparing through fromUserInput
    // accepts either a path or a file URL as the argument.
    EXPECT_EQ(QUrl::fromUserInput(opened->value(1)).toLocalFile(), document.fileName());

    shell.Execute("open", "https://example.org/a?b=1", "", Work());
    const auto address = Recorded("xdg-open");
    ASSERT_TRUE(address);
    EXPECT_EQ(address->value(1), QStringLiteral("https://example.org/a?b=1"));
}

TEST_F(QtShellPath, ProgramsStartInTheFolderWithTheirArgumentsAndNoShell) {
    shell.Execute("open", "prog", "a \"b c\" $HOME;id * `id`", Work());
    const auto run = Recorded("prog");
    ASSERT_TRUE(run);
    // Quotes group "b c", while $HOME, the semicolon, the asterisk and the backquotes arrive
    // literally because no shell expands them.
    EXPECT_EQ(*run, (QStringList{work.path(), QStringLiteral("a"), QStringLiteral("b c"),
                                 QStringLiteral("$HOME;id"), QStringLiteral("*"),
                                 QStringLiteral("`id`")}));
    EXPECT_TRUE(shell.IsFolder(".", Work()));
    EXPECT_FALSE(shell.IsFolder("prog", Work()));
}

TEST_F(QtShellPath, MailGoesToXdgEmailWithItsResult) {
    EXPECT_TRUE(shell.CanSendMail());
    std::optional<int> result;
    shell.SendMail({"caf\xC3\xA9\nbar", ""}, [&](int r) { result = r; });
    const auto mail = Recorded("xdg-email");
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->mid(1), (QStringList{QStringLiteral("--utf8"), QStringLiteral("--body"),
                                         QStringLiteral("caf\u00e9"), QStringLiteral("bar")}));
    // The callback runs later with the program's exit code, so the test waits for it.
    test::WaitFor([&] { return result.has_value(); });
    EXPECT_EQ(result, 0);

    // From here on, the fake xdg-email exits with 4, and that code must reach the callback
    // unchanged.
    path.Make("xdg-email", 4);
    result.reset();
    const std::string text(200000, 'x');
    shell.SendMail({"attached", text}, [&](int r) { result = r; });
    const auto attached = Recorded("xdg-email");
    ASSERT_TRUE(attached);
    ASSERT_EQ(attached->size(), 6);
    EXPECT_EQ(attached->value(4), QStringLiteral("--attach"));
    QFile file(attached->value(5));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), text);
    // The attachment file must not be readable by group or others; the test deletes it afterwards.
    EXPECT_EQ(file.permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
    file.remove();
    test::WaitFor([&] { return result.has_value(); });
    EXPECT_EQ(result, 4);

    path.Remove("xdg-email");
    EXPECT_FALSE(shell.CanSendMail());
    result.reset();
    shell.SendMail({"x", ""}, [&](int r) { result = r; });
    test::WaitFor([&] { return result.has_value(); });
    EXPECT_EQ(result, 1);  // no mail program counts as abandoned
}

}  // namespace
}  // namespace vell
