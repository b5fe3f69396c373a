/*
 * Checks crash recovery. A window given a recovery folder writes a journal for each unsaved page
 * after a pause in editing. It removes the journal once the page matches its saved text or the
 * window closes normally. At start-up, journals left by processes that no longer run are offered
 * back with one Yes/No question. Yes restores each as a page with its file name, format and
 * modified text; No deletes them. The last two tests work as a pair: the parent starts this same
 * test binary filtered to the child test, kills it with SIGKILL so no clean exit runs, and
 * restores its journals in a fresh window.
 */
#include <signal.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "MainFormFixture.h"
#include "support/TempFolder.h"

namespace vell::test {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes; a missing file gives an empty string.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Lists the file names in the folder, or none when the folder is absent.
std::vector<std::string> Journals(const fs::path& folder) {
    std::vector<std::string> names;
    if (fs::exists(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
    return names;
}

/// A window whose unsaved pages are journaled in a folder of the test's own.
class MainFormRecoveryTest : public ::testing::Test {
protected:
    // Each Start builds a new window over the same recovery folder. A test can restart the program
    // by resetting form and calling Start again.
    void Start() {
        prompts.shown.clear();
        form = std::make_unique<TMainForm>(
            MainFormServices{&prompts, &clipboard, nullptr, nullptr, recovery.string()});
        form->show();
    }
    void TearDown() override {
        EXPECT_TRUE(prompts.answers.empty()) << "questions expected but not asked";
        form.reset();
    }
    TextModel& Model() { return form->CurrentMemo()->Model(); }
    QTabWidget* Tabs() { return form->findChild<QTabWidget*>(QStringLiteral("PageCtrl")); }

    TempFolder folder;
    fs::path recovery = folder.path() / "state" / "vell" / "recovery";
    FakePrompts prompts;
    FakeClipboard clipboard;
    std::unique_ptr<TMainForm> form;
};

TEST_F(MainFormRecoveryTest, AnUnsavedPageIsJournaledUntilItIsClosedOrTheWindowGoes) {
    Start();
    Model().TypeText("unsaved");
    EXPECT_TRUE(Journals(recovery).empty()) << "written after a pause, not at each key";
    // Waiting 1.5 seconds lets the pause-based write happen before the folder is read.
    QTest::qWait(1500);
    ASSERT_EQ(Journals(recovery).size(), 1u);
    // Clearing Modified, then undoing and redoing, returns the text to the state marked saved, so
    // the journal is removed after the next pause.
    Model().SetModified(false);  // as a save leaves it
    form->Action("Undo1")->trigger();
    form->Action("Redo1")->trigger();  // back at the saved text
    QTest::qWait(1500);
    EXPECT_TRUE(Journals(recovery).empty());

    Model().TypeText("more");
    QTest::qWait(1500);
    EXPECT_EQ(Journals(recovery).size(), 1u);
    // Destroying the window is a normal exit and deletes the remaining journal.
    form.reset();  // a clean exit
    EXPECT_TRUE(Journals(recovery).empty());
}

TEST_F(MainFormRecoveryTest, JournalsOfNoRunningVellAreOfferedBackOrRemoved) {
    fs::create_directories(recovery);
    // Process ids above the kernel's limit never run.
    const std::string named = journal::Header({"/docs/named.txt", "LF", "UTF-8 BOM", 3}) +
                              journal::WholeText("abc\r\n") + journal::Replace(1, 1, {"XY"});
    WriteAll(recovery / "2147483600-1.journal", named);
    WriteAll(recovery / "2147483600-2.journal",
             journal::Header({"", "", "", 0}) + journal::Replace(0, 0, {"untitled"}) + "R 9");
    prompts.answers = {Answer::Yes};
    Start();
    // There are three pages: the start page plus one per journal, with the last restored page
    // current.
    ASSERT_EQ(form->PageCount(), 3);
    EXPECT_EQ(form->CurrentMemoProperties().FileName, "");
    EXPECT_EQ(Model().Text(), "untitled");
    EXPECT_TRUE(Model().Modified());
    ASSERT_EQ(prompts.shown.size(), 2u);  // the question, then the damaged journal
    EXPECT_EQ(prompts.shown[1].kind, MessageKind::Warning);
    Tabs()->setCurrentIndex(1);
    EXPECT_EQ(form->CurrentMemoProperties().FileName, "/docs/named.txt");
    EXPECT_EQ(Model().Text(), "aXYc\r\n");
    // Saved again with the line ends and encoding the file had.
    EXPECT_EQ(form->CurrentMemoProperties().Format,
              (FileFormat{LineEndStyle::Lf, TextEncoding::Utf8, true}));
    // The old journals are gone; the restored pages have their own.
    for (const std::string& name : Journals(recovery))
        EXPECT_EQ(name.rfind("2147483600-", 0), std::string::npos) << name;
    form.reset();

    // A fresh journal from the same dead id; answering No removes it without adding pages.
    WriteAll(recovery / "2147483600-3.journal", named);
    prompts.answers = {Answer::No};
    Start();
    EXPECT_EQ(form->PageCount(), 1);
    EXPECT_TRUE(Journals(recovery).empty());
}

// The child: run by the test below in a process of its own, which it kills.
TEST_F(MainFormRecoveryTest, ChildEditsAndWaitsToBeKilled) {
    // The child runs only when the parent sets VELL_RECOVERY_CHILD to its work folder; a normal
    // run skips it.
    const char* dir = std::getenv("VELL_RECOVERY_CHILD");
    if (!dir)
        GTEST_SKIP() << "run by KilledVellGivesItsPagesBack";
    const fs::path work(dir);
    recovery = work / "recovery";
    Start();
    form->OpenFile((work / "doc.txt").string());
    // The named file gets typing, a paste and a sort, so its journal carries several kinds of
    // edit. The resulting text is saved to "expected" for the parent to compare.
    Model().SetSelStart(2);
    Model().TypeText("typed ");
    clipboard.SetText("pasted\n");
    form->Paste1Click();
    form->Action("Sort1")->trigger();
    const std::string named = Model().Text();
    form->New1Click();
    Model().TypeText("untitled page");
    // Two seconds pass the write pause, so both journals are on disk before "ready" tells the
    // parent to kill.
    QTest::qWait(2000);  // past the flush
    WriteAll(work / "expected", named);
    WriteAll(work / "ready", "");
    // Waits forever; only the kill ends this process.
    for (;;)
        QTest::qWait(100);
}

TEST_F(MainFormRecoveryTest, KilledVellGivesItsPagesBack) {
    if (std::getenv("VELL_RECOVERY_CHILD"))
        GTEST_SKIP();
    const fs::path work = folder.path();
    // LF line ends and UTF-8 bytes let the test check the restored page's format.
    WriteAll(work / "doc.txt", "b\n\xC3\xA4\nc\n");  // LF and UTF-8
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELL_RECOVERY_CHILD"), QString::fromStdString(work.string()));
    // The offscreen platform lets the child show its window without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=MainFormRecoveryTest.ChildEditsAndWaitsToBeKilled")});
    ASSERT_TRUE(child.waitForStarted());
    // Waits up to 30 seconds for the child's ready file; on failure, the child's stderr is shown.
    for (int i = 0; i < 300 && !fs::exists(work / "ready"); ++i)
        QTest::qWait(100);
    ASSERT_TRUE(fs::exists(work / "ready")) << child.readAllStandardError().toStdString();
    ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    child.waitForFinished();
    // The file changes on disk after the kill. The restored page must still hold the child's
    // edited text from the journal, not the new disk contents.
    WriteAll(work / "doc.txt", "changed on disk meanwhile\r\n");

    recovery = work / "recovery";
    // There is one journal for the named page and one for the untitled page.
    ASSERT_EQ(Journals(recovery).size(), 2u);
    prompts.answers = {Answer::Yes};
    Start();
    ASSERT_EQ(form->PageCount(), 3);
    Tabs()->setCurrentIndex(1);
    EXPECT_EQ(form->CurrentMemoProperties().FileName, (work / "doc.txt").string());
    EXPECT_EQ(Model().Text(), ReadAll(work / "expected"));
    EXPECT_EQ(form->CurrentMemoProperties().Format,
              (FileFormat{LineEndStyle::Lf, TextEncoding::Utf8, false}));
    EXPECT_TRUE(Model().Modified());
    Tabs()->setCurrentIndex(2);
    EXPECT_EQ(Model().Text(), "untitled page");
    form.reset();
    EXPECT_TRUE(Journals(recovery).empty());
}

}  // namespace
}  // namespace vell::test
