/*
 * Tests for SaveDocument and QuerySave. The fixture's page holds "abc" and is marked modified, and
 * fileName starts empty, which means the page is untitled; SaveDocument writes the chosen name
 * back into it. FakePrompts supplies queued dialog and message answers and records every dialog
 * and message shown. The recent callback collects the names passed on a save. Each test works
 * inside its own TempFolder.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "app/PageSaving.h"
#include "app/ReadOnlyFile.h"
#include "base/CurrentFolder.h"
#include "support/FakePrompts.h"
#include "support/TempFolder.h"
#include "text/TextModel.h"

namespace vell {
namespace {

using test::FakePrompts;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

class PageSaving : public ::testing::Test {
protected:
    void SetUp() override {
        page.SetText("abc");
        page.SetModified(true);
    }
    // The callback appends each name SaveDocument reports to recent; the tests expect it empty
    // whenever the save is cancelled or fails.
    SaveResult Save(AskName ask = AskName::No) {
        return SaveDocument(page, fileName, ask, options, prompts,
                            [&](const std::string& name) { recent.push_back(name); });
    }

    TempFolder folder;
    TextModel page;
    std::string fileName;
    SaveOptions options;
    FakePrompts prompts;
    std::vector<std::string> recent;
};

TEST_F(PageSaving, UntitledPageAsksForANameAndAddsTxt) {
    // The answer has no extension, so ".txt" is added to it.
    prompts.saveAnswers.push_back(folder / "report");
    EXPECT_EQ(Save(), SaveResult::Saved);
    EXPECT_EQ(fileName, folder / "report.txt");
    EXPECT_EQ(ReadBytes(fileName), "abc");
    EXPECT_FALSE(page.Modified());
    EXPECT_EQ(recent, std::vector<std::string>{fileName});
    ASSERT_EQ(prompts.dialogs.size(), 1u);
    EXPECT_EQ(prompts.dialogs[0].title, "Save File");

    // A name ending in a dot is taken as it stands; Save As asks even for a named page.
    prompts.saveAnswers.push_back(folder / "report.");
    EXPECT_EQ(Save(AskName::Yes), SaveResult::Saved);
    EXPECT_EQ(fileName, folder / "report.");
    // The dialog is offered the page's current name, "report.txt", not the answer that follows.
    EXPECT_EQ(prompts.dialogs.back().fileName, folder / "report.txt");
}

TEST_F(PageSaving, CancelledDialogChangesNothing) {
    prompts.saveAnswers.push_back(std::nullopt);
    EXPECT_EQ(Save(), SaveResult::Cancelled);
    // Cancelling the dialog leaves fileName empty, the page modified, and the folder without any
    // file.
    EXPECT_EQ(fileName, "");
    EXPECT_TRUE(page.Modified());
    EXPECT_TRUE(recent.empty());
    EXPECT_TRUE(folder.Names().empty());
}

TEST_F(PageSaving, ReadOnlyFileWarnsThenAsks) {
    fileName = folder / "ro.txt";
    WriteBytes(fileName, "locked");
    // 0444 removes every write permission, which makes the file read-only.
    ASSERT_EQ(::chmod(fileName.c_str(), 0444), 0);
    prompts.saveAnswers.push_back(std::nullopt);
    // A named read-only page shows a warning and then the dialog; cancelling that dialog leaves
    // both the file and the page untouched.
    EXPECT_EQ(Save(), SaveResult::Cancelled);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(prompts.shown[0].text, "'ro.txt' is read only.");
    EXPECT_EQ(ReadBytes(fileName), "locked");
    EXPECT_TRUE(page.Modified());

    FakePrompts quiet;
    // IsReadOnlyFile shows the warning itself. Of these three checks only the read-only one
    // produces a message, so quiet ends with one. A missing file is not read-only.
    EXPECT_TRUE(IsReadOnlyFile(fileName, quiet));
    EXPECT_FALSE(IsReadOnlyFile(folder / "missing.txt", quiet));
    ASSERT_EQ(::chmod(fileName.c_str(), 0644), 0);
    EXPECT_FALSE(IsReadOnlyFile(fileName, quiet));
    EXPECT_EQ(quiet.shown.size(), 1u);
}

TEST_F(PageSaving, ReadOnlyChoiceInTheDialogIsRefusedAndTheDialogComesBack) {
    const std::string locked = folder / "locked.txt";
    WriteBytes(locked, "locked");
    ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
    prompts.saveAnswers.push_back(folder / "locked");  // ".txt" makes it the read-only file
    prompts.saveAnswers.push_back(folder / "free.txt");
    // "locked" gains ".txt" and names the read-only file, so a warning is shown and the dialog
    // returns with the typed name. The second answer is then saved.
    EXPECT_EQ(Save(), SaveResult::Saved);
    EXPECT_EQ(fileName, folder / "free.txt");
    EXPECT_EQ(ReadBytes(locked), "locked");
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(prompts.shown[0].text, "'locked.txt' is read only.");
    ASSERT_EQ(prompts.dialogs.size(), 2u);
    EXPECT_EQ(prompts.dialogs[1].fileName, folder / "locked");
    // As the platform's dialogs do, the folder chosen becomes the current one.
    EXPECT_EQ(CurrentFolder(), folder.path().string());
    // Moves the current folder out of the temporary one again, so later tests do not start inside
    // it.
    ChangeCurrentFolder("/");

    // Cancelling the dialog that came back keeps the page as it was.
    page.SetModified(true);
    prompts.saveAnswers.push_back(locked);
    prompts.saveAnswers.push_back(std::nullopt);
    // Save As asks even for a named page. The read-only answer is refused, and cancelling the
    // dialog that returns cancels the whole save, leaving fileName as free.txt.
    EXPECT_EQ(Save(AskName::Yes), SaveResult::Cancelled);
    EXPECT_EQ(fileName, folder / "free.txt");
    EXPECT_TRUE(page.Modified());
    EXPECT_EQ(ReadBytes(locked), "locked");
}

TEST_F(PageSaving, WhatIsNotARegularFileIsNeverReplaced) {
    fileName = folder / "pipe";
    ASSERT_EQ(::mkfifo(fileName.c_str(), 0644), 0);
    // The pipe is left as it is; the save fails with a message in the form "Unable to save
    // 'name':\n\nreason".
    EXPECT_EQ(Save(), SaveResult::SaveFailed);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "Unable to save 'pipe':\n\nNot a regular file");
    EXPECT_TRUE(page.Modified());
    struct stat st {};
    ASSERT_EQ(::stat(fileName.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(PageSaving, FailedWriteReportsAndKeepsThePageAsItWas) {
    prompts.saveAnswers.push_back(folder / "no-such-folder/x.txt");
    EXPECT_EQ(Save(), SaveResult::SaveFailed);
    EXPECT_EQ(fileName, folder / "no-such-folder/x.txt");  // the chosen name stays
    EXPECT_TRUE(page.Modified());
    EXPECT_EQ(page.Text(), "abc");
    // A failed write adds nothing to the recent list.
    EXPECT_TRUE(recent.empty());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(prompts.shown[0].text, "Unable to save 'x.txt':\n\nNo such file or directory");
}

TEST_F(PageSaving, OptionsChooseTheWayOfWritingAndTheBackup) {
    fileName = folder / "a.txt";
    WriteBytes(fileName, "before");
    options.saveWithLineBreaks = true;
    options.backupFiles = true;
    EXPECT_EQ(Save(), SaveResult::Saved);
    // Writing with breaks ends the last line with CR LF. The backup holds the old content under
    // the name with its extension replaced: a.txt becomes a.BAK.
    EXPECT_EQ(ReadBytes(fileName), "abc\r\n");
    EXPECT_EQ(ReadBytes(folder / "a.BAK"), "before");
    // A named page that can be written is saved without any dialog.
    EXPECT_TRUE(prompts.dialogs.empty());
}

TEST(QuerySave, AnswersDecideTheResult) {
    // An unchanged page asks nothing and can close. Only Yes runs the save. A failed save still
    // counts as PageSaved; only a cancelled save dialog, or Cancel itself, cancels.
    struct Case {
        const char* name;
        bool modified;
        std::optional<Answer> answer;
        SaveResult saveResult;
        QuerySaveResult expected;
        bool saved;
    } cases[] = {
        {"unchanged page asks nothing",
         false,
         {},
         SaveResult::Saved,
         QuerySaveResult::PageClosable,
         false},
        {"No discards", true, Answer::No, SaveResult::Saved, QuerySaveResult::PageClosable, false},
        {"Cancel keeps the page", true, Answer::Cancel, SaveResult::Saved,
         QuerySaveResult::Cancelled, false},
        {"Yes saves", true, Answer::Yes, SaveResult::Saved, QuerySaveResult::PageSaved, true},
        {"Yes with a failed save still closes", true, Answer::Yes, SaveResult::SaveFailed,
         QuerySaveResult::PageSaved, true},
        {"Yes then a cancelled dialog cancels", true, Answer::Yes, SaveResult::Cancelled,
         QuerySaveResult::Cancelled, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextModel page;
        page.SetText("x");
        page.SetModified(c.modified);
        FakePrompts prompts;
        if (c.answer)
            prompts.answers.push_back(*c.answer);
        bool saved = false;
        // The callback stands for the save step, and saved records whether QuerySave called it.
        EXPECT_EQ(QuerySave(page, "/d/notes.txt", prompts,
                            [&] {
                                saved = true;
                                return c.saveResult;
                            }),
                  c.expected);
        EXPECT_EQ(saved, c.saved);
        if (c.answer) {
            ASSERT_EQ(prompts.shown.size(), 1u);
            // The question names the file by its display name, without its folder.
            EXPECT_EQ(prompts.shown[0].text, "Save changes to 'notes.txt'?");
            EXPECT_EQ(prompts.shown[0].buttons,
                      (std::vector<Answer>{Answer::Yes, Answer::No, Answer::Cancel}));
        } else {
            EXPECT_TRUE(prompts.shown.empty());
        }
    }
}

}  // namespace
}  // namespace vell
