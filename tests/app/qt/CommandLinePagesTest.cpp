/*
 * Tests how the main form opens pages from command-line words, with a temporary folder given as
 * the working directory. Setup writes a CR LF file, a file with a NUL and a bare LF, and a log
 * file. It also makes a folder whose name ends in ".txt", so that a wildcard matches a folder.
 * Results are read from the tab captions, the page texts and the fake prompts.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "MainFormFixture.h"

namespace vell::test {
namespace {

class CommandLinePagesTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        Write("a.txt", "alpha\r\n");
        // The explicit length of 5 keeps the NUL byte, where a plain C string would end.
        Write("b.txt", std::string("b\0b\nb", 5));
        Write("c.log", "c");
        QDir(dir.path()).mkdir(QStringLiteral("d.txt"));
    }
    void Write(const char* name, const std::string& bytes) {
        QFile file(dir.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    std::string Path(const char* name) const {
        return dir.filePath(QString::fromUtf8(name)).toStdString();
    }
    void Run(std::vector<std::string> arguments) {
        // Relative names and wildcards resolve against the temporary folder.
        form->ProcessCommandLine(arguments, dir.path().toStdString());
    }
    std::string TextOf(int page) { return form->GetMemoProperties(form->Page(page)).Memo->Text(); }

    QTemporaryDir dir;
};

TEST_F(CommandLinePagesTest, WildcardOpensEveryMatchAndReportsADirectory) {
    Run({"*.txt"});
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"a.txt", "b.txt", "d.txt"}));
    EXPECT_EQ(TextOf(0), "alpha\r\n");
    EXPECT_EQ(TextOf(1), "b b\r\nb");  // NUL to space, LF to CR LF
    EXPECT_FALSE(form->GetMemoProperties(form->Page(1)).Memo->Modified());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].kind, MessageKind::Information);
    // The folder still gets a tab, but it is reported in an information message naming its full
    // path.
    EXPECT_EQ(prompts.shown[0].text, "Unable to open " + Path("d.txt"));
    // The form's caption shows the folder's full path.
    EXPECT_EQ(Caption(form.get()), Path("d.txt"));
}

TEST_F(CommandLinePagesTest, NamesThatMatchNothing) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::vector<std::string> tabs;
    };
    const Case cases[] = {
        {"a new name replaces the start-up page", {"new.txt"}, {"new.txt"}},
        {"an existing file then a new name", {"a.txt", "new.txt"}, {"a.txt", "new.txt"}},
        {"two new names", {"n1", "n2"}, {"n1", "n2"}},
        {"a wildcard without a match leaves the start-up page", {"*.pdf"}, {"Untitled"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reruns the fixture's setup before processing its words.
        SetUp();
        Run(c.arguments);
        // A name that matches no file gets its own empty page, replacing the start-up page when
        // there is no other page. A wildcard with no match opens nothing, and no case shows a
        // message.
        EXPECT_EQ(TabCaptions(), c.tabs);
        EXPECT_TRUE(prompts.shown.empty());
    }
}

TEST_F(CommandLinePagesTest, ANewNameIsTheActivePageAndCarriesTheFullPath) {
    Run({"sub/../later.txt"});
    // The "sub/.." part is resolved, so both the caption and the file name are the plain full
    // path.
    EXPECT_EQ(Caption(form.get()), Path("later.txt"));
    EXPECT_EQ(form->CurrentMemoProperties().FileName, Path("later.txt"));
    EXPECT_EQ(form->CurrentMemoProperties().Memo->TextLength(), 0u);
}

}  // namespace
}  // namespace vell::test
