/*
 * Drives the main window's document handling and editor input through the shared files fixture.
 * After each step the tests check the tabs, the window caption, the Documents menu, the prompts
 * shown and the file bytes. Each test starts from a shown window with one untitled page, a fresh
 * temporary folder and fake prompts, and every queued answer must be used by the end. Settings
 * change through SetDocuments, which copies the whole record, edits one field and hands it back,
 * so later steps in a test see the new value. Some tests build a second window with a
 * FakeSettingsStore to see what is read at start-up and written on exit.
 */
#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>
#include <QTest>
#include <QUrl>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "MainFormFixture.h"
#include "app/qt/TerminationSignals.h"
#include "base/CurrentFolder.h"
#include "base/FileNames.h"
#include "support/FakeSettingsStore.h"

namespace vell::test {
namespace {

class Documents : public MainFormFilesTest {
protected:
    void SetUp() override {
        MainFormFilesTest::SetUp();
        // The base fixtures do not clear dialogs and openAnswers, so without this, records from an
        // earlier test could leak into this one.
        prompts.dialogs.clear();
        prompts.openAnswers.clear();
    }
    // Reads the Documents menu captions in menu order. Recent files appear as "N:  path", and an
    // empty list shows a single disabled "(Empty)" entry, as the recent-list test shows.
    std::vector<std::string> DocumentsMenu() const {
        std::vector<std::string> captions;
        for (const QAction* action : form->Menu("Documents")->actions())
            captions.push_back(action->text().toStdString());
        return captions;
    }
};

TEST_F(Documents, OpeningReplacesTheUntitledStartPageOnlyWhileItIsUntouched) {
    // The explicit length keeps the trailing NUL. The read shows the lone CR turned into CR LF and
    // the NUL into a space, while the page stays unmodified.
    Write("a.txt", std::string("one\rtwo\0", 8));
    form->OpenFile(Path("a.txt"));
    EXPECT_EQ(TabCaptions(), std::vector<std::string>{"a.txt"});
    EXPECT_EQ(Memo().Text(), "one\r\ntwo ");
    EXPECT_FALSE(Memo().Modified());
    EXPECT_EQ(Caption(form.get()), Path("a.txt"));
    EXPECT_EQ(DocumentsMenu(), std::vector<std::string>{"1:  " + Path("a.txt")});

    // New followed by closing the first page leaves exactly one untitled page again. The edit
    // below marks it changed, so the next open must add a page instead of replacing it.
    form->New1Click();
    form->ClosePage(form->Page(0));  // one untitled page again, now with a change
    Memo().ReplaceSelection("x");
    Memo().SetModified(true);
    form->OpenFile(Path("a.txt"));
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"Untitled", "a.txt"}));

    // A missing file still gets a page named after it, with an information prompt, but it is not
    // added to the recent list.
    form->OpenFile(Path("missing.txt"));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].kind, MessageKind::Information);
    EXPECT_EQ(prompts.shown[0].text, "Unable to open " + Path("missing.txt"));
    EXPECT_EQ(TabCaptions().back(), "missing.txt");
    EXPECT_EQ(DocumentsMenu().size(), 1u);  // only files that were read are listed
}

TEST_F(Documents, GroupOpensItsMembersOnceAndEndsFirstInTheList) {
    Write("a.txt", "A");
    Write("b.txt", "B");
    // The group lists a.txt, b.txt with surrounding blanks, and itself. The blanks are trimmed,
    // a.txt is already open so it is not opened twice, and the group's own entry is its own page.
    Write("set.gru", Path("a.txt") + "\r\n  " + Path("b.txt") + " \r\n" + Path("set.gru") + "\r\n");
    form->OpenFile(Path("a.txt"));
    form->OpenFile(Path("set.gru"));
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"a.txt", "set.gru", "b.txt"}));
    // The group is added to the recent list last, so it comes first: set.gru, then b.txt opened
    // from it, then a.txt from the first open.
    EXPECT_EQ(DocumentsMenu(),
              (std::vector<std::string>{"1:  " + Path("set.gru"), "2:  " + Path("b.txt"),
                                        "3:  " + Path("a.txt")}));
    // With groups off, the same file opens as plain text in a fourth page, after a.txt, set.gru
    // and b.txt.
    SetDocuments([](DocumentSettings& d) { d.UseFileGroups = false; });
    form->OpenFile(Path("set.gru"));
    EXPECT_EQ(form->PageCount(), 4);
}

TEST_F(Documents, RelativeGroupMembersFindTheirFilesAndCarryFullPaths) {
    std::filesystem::create_directory(dir / "sub");
    Write("sub/a.txt", "A");
    Write("sub/set.gru", "a.txt\r\n./set.gru\r\nnew.txt\r\n");
    const std::string before = CurrentFolder();
    // With the current folder set to the test folder, a relative member not found beside the group
    // resolves against this folder.
    ChangeCurrentFolder(Path("."));  // as a launcher would, elsewhere than the group
    form->OpenFile(Path("sub/set.gru"));
    // a.txt is found beside the group, the group's own entry is its open page, and a
    // member found nowhere becomes a new page in the current folder.
    std::vector<std::string> names;
    for (int i = 0; i < form->PageCount(); ++i)
        names.push_back(form->GetMemoProperties(form->Page(i)).FileName);
    EXPECT_EQ(names, (std::vector<std::string>{Path("sub/set.gru"), Path("sub/a.txt"),
                                               (dir / "new.txt").lexically_normal().string()}));
    ASSERT_EQ(prompts.shown.size(), 1u);  // "Unable to open" the new one
    prompts.shown.clear();
    // Restores the folder here; TearDown also returns to the folder saved at SetUp.
    ChangeCurrentFolder(before);
}

TEST_F(Documents, TerminationSignalEndsWithoutQuestions) {
    FakeSettingsStore store;
    // A fresh window with its own store replaces the fixture's window, so what EndWithoutQuestions
    // writes can be read back from store.values.
    form = std::make_unique<TMainForm>(MainFormServices{&prompts, &clipboard, nullptr, &store});
    form->show();
    Memo().SetText("unsaved");
    Memo().SetModified(true);
    form->AddRecentDocument(Path("a.txt"), TellShell::No);
    TerminationSignals termination;
    int received = 0;
    // The slot runs on the form's thread through the event loop, not inside the signal handler.
    QObject::connect(&termination, &TerminationSignals::requested, form.get(), [&](int number) {
        received = number;
        form->EndWithoutQuestions();
    });
    ::raise(SIGTERM);  // handled: the process goes on and the event loop delivers it
    // Polls for up to about one second (100 waits of 10 ms) for the queued signal; received stays
    // 0 until it arrives.
    for (int i = 0; i < 100 && received == 0; ++i)
        QTest::qWait(10);
    EXPECT_EQ(received, SIGTERM);
    EXPECT_TRUE(prompts.shown.empty());  // no "Save changes?"
    EXPECT_FALSE(form->isVisible());
    // The recent entry added above shows that settings are still saved even though the unsaved
    // page was dropped without a question.
    EXPECT_EQ((store.values[{"RecentFiles", "File0"}]), Path("a.txt"));  // settings written
}

TEST_F(Documents, SaveAsksForANameOnlyWhenNeeded) {
    Memo().ReplaceSelection("text");
    // The answer has no extension; the saved file and the tab caption show that ".txt" is added.
    prompts.saveAnswers.push_back(Path("report"));
    form->Save1Click();
    EXPECT_EQ(Read("report.txt"), "text");
    EXPECT_EQ(TabCaptions(), std::vector<std::string>{"report.txt"});
    EXPECT_EQ(Caption(form.get()), Path("report.txt"));
    // The empty modified panel shows that the page counts as saved after the write.
    EXPECT_EQ(Child<QLabel>("pnlMod")->text(), QString());

    // With backups on, the previous bytes go to report.BAK, with the extension replaced, before
    // the new text is written.
    SetDocuments([](DocumentSettings& d) { d.BackupFiles = true; });
    Memo().ReplaceSelection(" more");
    form->Save1Click();  // named: no dialog
    EXPECT_EQ(Read("report.txt"), "text more");
    EXPECT_EQ(Read("report.BAK"), "text");
    EXPECT_TRUE(prompts.saveAnswers.empty());
}

TEST_F(Documents, SaveAllGoesFromTheLastPageAndStopsAtCancel) {
    Write("named.txt", "old");
    form->OpenFile(Path("named.txt"));
    // The pages are now named.txt, Untitled and named.txt; the third page is current and gets the
    // edit.
    form->New1Click();
    form->OpenFile(Path("named.txt"));  // a second page for the same file
    Memo().ReplaceSelection("new ");
    // Only one save answer is queued: a cancel for the untitled page. Reaching the first page
    // would need a second dialog.
    prompts.saveAnswers.push_back(std::nullopt);  // the untitled page in the middle
    form->SaveAll1Click();
    EXPECT_EQ(Read("named.txt"), "new old");  // the last page, unchanged or not
    EXPECT_EQ(prompts.dialogs.size(), 1u);    // the first page was not reached
    EXPECT_TRUE(prompts.saveAnswers.empty());
}

TEST_F(Documents, ClosingAChangedPageAsks) {
    Memo().ReplaceSelection("keep me");
    Memo().SetModified(true);
    // Cancel keeps the page and its text. The No that follows discards the changes, and the
    // current page is empty afterwards.
    prompts.answers.push_back(Answer::Cancel);
    form->Close1Click();
    EXPECT_EQ(Memo().Text(), "keep me");
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "Save changes to 'Untitled'?");

    prompts.answers.push_back(Answer::No);
    form->Close1Click();
    EXPECT_EQ(Memo().Text(), "");
}

TEST_F(Documents, RecentListSurvivesARestartAndOpensFromTheMenu) {
    Write("a.txt", "A");
    FakeSettingsStore store;
    // NumFiles is 2 with gone.txt first. The missing file is dropped when the list is read, so
    // only a.txt is listed, and it is saved back as File0 with NumFiles 1.
    store.WriteInteger("RecentFiles", "NumFiles", 2);
    store.WriteString("RecentFiles", "File0", Path("gone.txt"));
    store.WriteString("RecentFiles", "File1", Path("a.txt"));
    form = std::make_unique<TMainForm>(MainFormServices{&prompts, &clipboard, nullptr, &store});
    form->show();
    EXPECT_EQ(DocumentsMenu(), std::vector<std::string>{"1:  " + Path("a.txt")});
    // Triggering the first entry opens the file in place of the untouched start page, leaving a
    // single tab.
    form->Menu("Documents")->actions()[0]->trigger();
    EXPECT_EQ(TabCaptions(), std::vector<std::string>{"a.txt"});
    form->close();
    EXPECT_EQ((store.values[{"RecentFiles", "NumFiles"}]), "1");
    EXPECT_EQ((store.values[{"RecentFiles", "File0"}]), Path("a.txt"));

    // A limit of 0 keeps no entries, so even a fresh add leaves only the disabled "(Empty)" entry.
    SetDocuments([](DocumentSettings& d) { d.MaxRecentDocs = 0; });
    form->AddRecentDocument(Path("a.txt"), TellShell::Yes);
    EXPECT_EQ(DocumentsMenu(), std::vector<std::string>{"(Empty)"});
    EXPECT_FALSE(form->Menu("Documents")->actions()[0]->isEnabled());
}

TEST_F(Documents, DroppedFilesOpenAsPages) {
    Write("a.txt", "A");
    Write("b.txt", "B");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(Path("a.txt"))),
                  QUrl::fromLocalFile(QString::fromStdString(Path("b.txt")))});
    // Enter must be accepted for the window to take the files. The drop then opens each URL in
    // order, the first in place of the start page, and the last one is current.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &drop);
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"a.txt", "b.txt"}));
    EXPECT_EQ(Memo().Text(), "B");
}

// ---- Editor input and status ----

TEST_F(Documents, OverwriteReplacesTheNextCharacterButNeverALineBreak) {
    QApplication::setActiveWindow(form.get());
    Memo().SetText("abc\r\nd");
    // Double-clicking the insert panel switches the page into overwrite mode.
    form->pnlInsertDblClick();
    EXPECT_EQ(Child<QLabel>("pnlInsert")->text(), QStringLiteral("Overwrite"));
    Memo().SetSelStart(1);
    // With the caret at 1, before 'b', the X replaces b.
    QTest::keyClick(form->CurrentMemo(), Qt::Key_X);
    EXPECT_EQ(Memo().Text(), "axc\r\nd");
    QTest::keyClick(form->CurrentMemo(), Qt::Key_Left);
    QTest::keyClick(form->CurrentMemo(), Qt::Key_Backspace);
    EXPECT_EQ(Memo().Text(), "xc\r\nd");  // Backspace and arrows keep their meaning
    // Caret 2 sits just before the line break of "xc", so the Y goes in before the break instead
    // of replacing the CR.
    Memo().SetSelStart(2);
    QTest::keyClick(form->CurrentMemo(), Qt::Key_Y);
    EXPECT_EQ(Memo().Text(), "xcy\r\nd");  // at the end of a line it goes in before the break
    Memo().SetSelStart(0);
    Memo().SetSelLength(2);
    QTest::keyClick(form->CurrentMemo(), Qt::Key_Z);
    EXPECT_EQ(Memo().Text(), "zy\r\nd");  // a selection is replaced as in insert mode

    // Ctrl+Insert does not toggle the mode; plain Insert does, and the new mode is kept in the
    // page defaults as LastInsertMode.
    QTest::keyClick(form->CurrentMemo(), Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(Child<QLabel>("pnlInsert")->text(), QStringLiteral("Overwrite"));
    QTest::keyClick(form->CurrentMemo(), Qt::Key_Insert);
    EXPECT_EQ(Child<QLabel>("pnlInsert")->text(), QStringLiteral("Insert"));
    EXPECT_TRUE(form->NewPageDefaults().LastInsertMode);
}

TEST_F(Documents, TabAsSpacesReachesTheNextStop) {
    QApplication::setActiveWindow(form.get());
    SetDocuments([](DocumentSettings& d) { d.TabsAsSpaces = true; });
    // Each case sets the page's tab size and mode, places the caret and presses Tab once. With
    // TabsAsSpaces, spaces run to the next multiple of the tab size: caret 2 with size 4 adds 2
    // spaces, and caret 4 adds 4 spaces to reach 8.
    struct Case {
        const char* name;
        int tabSize;
        bool insert;
        std::string text;
        std::size_t caret;
        std::string result;
    } cases[] = {
        {"column 3 of 4", 4, true, "ab", 2, "ab  "},
        {"column 5 of 4", 4, true, "abcd", 4, "abcd    "},
        {"overwrite never eats the break", 8, false, "abc\r\nx", 0, "        \r\nx"},
        {"overwrite within the line", 4, false, "abcdefgh", 0, "    efgh"},
        {"tab size 0 types a tab", 0, true, "a", 1, "a\t"},
    };
    // In overwrite mode, the spaces replace characters up to the stop but stop at a line break.
    // "abc" at caret 0 with size 8 loses its 3 letters, and 5 more spaces go in before the CR LF.
    // A tab size of 0 types a real tab.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The properties are fetched on each round because the same current page is reused for
        // every case.
        TMemoProperties& page = form->CurrentMemoProperties();
        page.TabSize = c.tabSize;
        page.InsertMode = c.insert;
        Memo().SetText(c.text);
        Memo().SetSelStart(c.caret);
        QTest::keyClick(form->CurrentMemo(), Qt::Key_Tab);
        EXPECT_EQ(Memo().Text(), c.result);
    }
}

TEST_F(Documents, CtrlTabWrapsAroundThePages) {
    QApplication::setActiveWindow(form.get());
    form->New1Click();
    form->New1Click();
    // Two New clicks give three pages with the last one current. Ctrl+Tab from index 2 wraps to 0,
    // and Ctrl+Shift+Backtab from 0 wraps back to 2.
    ASSERT_EQ(Child<QTabWidget>("PageCtrl")->currentIndex(), 2);
    QTest::keyClick(form->CurrentMemo(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Child<QTabWidget>("PageCtrl")->currentIndex(), 0);
    EXPECT_EQ(Memo().Text(), "");  // no tab typed
    QTest::keyClick(form->CurrentMemo(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Child<QTabWidget>("PageCtrl")->currentIndex(), 2);
}

TEST_F(Documents, DoubleClickSelectsTheIdentifierOrTheWholeLine) {
    Memo().SetText("first\r\nx = foo_bar2(y)\r\n    \r\n");
    // Simulates a press and release before the double click and another after it, with the caret
    // moved to 0 first. This checks that the selection made by the double click survives the
    // following press.
    const auto doubleClick = [&](std::size_t index) {
        Memo().SetSelStart(index);
        form->MemoMouseDown({});
        form->MemoMouseUp({});
        form->MemoDblClick();
        Memo().SetSelStart(0);  // what the press after a double click may do
        form->MemoMouseDown({});
        form->MemoMouseUp({});
        return Memo().SelText();
    };
    EXPECT_EQ(doubleClick(7 + 7), "foo_bar2");
    EXPECT_EQ(doubleClick(7 + 15 + 2), "    ");
    EXPECT_EQ(Child<QLabel>("pnlPos")->text(), QStringLiteral("3 : 1 : 4"));
}

TEST_F(Documents, StatusTexts) {
    Memo().SetText("ab\r\nc");
    form->UpdateStatus();
    // "ab\r\nc" counts as 5 bytes, with the CR LF counted as two.
    EXPECT_EQ(Child<QLabel>("pnlSize")->text(), QStringLiteral("5 b"));
    Memo().SetText("line one\r\nabcdefgh");
    Memo().SetSelStart(10 + 3);
    Memo().SetSelLength(3);
    form->UpdateStatus();
    EXPECT_EQ(Child<QLabel>("pnlPos")->text(), QStringLiteral("2 : 4 : 3"));
}

}  // namespace
}  // namespace vell::test
