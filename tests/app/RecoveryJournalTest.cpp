/*
 * Tests the recovery journal. A RecoveryRecorder watches a TextModel and writes its edits to a
 * file, and ReadJournal rebuilds the text and header from that file's bytes. The fixture reads
 * only after a flush and drain, so each check sees what is on disk. The tests cover replaying each
 * kind of edit, keeping the journal small, removing it when the text is saved or replaced, reading
 * damaged journals, and naming and finding journals left by programs no longer running.
 */
#include "app/RecoveryJournal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "support/FakeClipboard.h"
#include "support/TempFolder.h"
#include "text/UndoStepScope.h"

namespace vell {
namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class RecoveryJournalTest : public ::testing::Test {
protected:
    // Flush passes pending edits to the file, and Drain is called only when the recorder has a
    // file open; the whole file is then parsed.
    RecoveredPage FlushAndRead() {
        recorder.Flush();
        if (recorder.File())
            recorder.File()->Drain();
        return ReadJournal(ReadAll(path));
    }

    test::TempFolder folder;
    const std::string path = folder / "journal";
    TextModel model{/*blockLines=*/4};
    RecoveryRecorder recorder{model, path};
};

TEST_F(RecoveryJournalTest, EditsOfEveryKindRebuildTheSameText) {
    test::FakeClipboard clipboard;
    model.SetClipboard(&clipboard);
    model.SetText("b line\r\na line\r\n");
    recorder.SetHeader({"/tmp/named \xE9.txt", "LF", "UTF-8", 0});
    model.SetSelStart(3);
    model.TypeText("typed");
    RecoveredPage page = FlushAndRead();  // starts from the whole text
    EXPECT_TRUE(page.complete);
    EXPECT_EQ(page.text, model.Text());
    EXPECT_EQ(page.header.fileName, "/tmp/named \xE9.txt");
    EXPECT_EQ(page.header.lineEnds, "LF");
    EXPECT_EQ(page.header.encoding, "UTF-8");
    // The caret is the selection start 3 plus the 5 typed characters, giving 8.
    EXPECT_EQ(page.header.caret, 8u);

    clipboard.SetText("pasted\n");
    model.PasteFromClipboard();
    model.ChangeText("a\r\nb\r\nc");  // as Sort writes back
    model.DeleteBackward();
    model.Undo();
    model.SetLineText(1, "B");
    // The paste, whole-text change, delete, undo and single-line change are all appended to the
    // same journal, and they must replay to the model's current text.
    page = FlushAndRead();  // appended edits
    EXPECT_TRUE(page.complete);
    EXPECT_EQ(page.text, model.Text());
}

TEST_F(RecoveryJournalTest, AnUntitledPageStartsFromNothing) {
    // The journal is complete even though no whole text was ever written, so replay starts from an
    // empty text.
    model.TypeText("new page");  // never written as a whole
    const RecoveredPage page = FlushAndRead();
    EXPECT_TRUE(page.complete);
    EXPECT_EQ(page.text, "new page");
}

TEST_F(RecoveryJournalTest, TypingInABigTextWritesWhatWasTyped) {
    std::string big;
    for (int i = 0; i < 20000; ++i)
        big += "line " + std::to_string(i) + "\r\n";
    model.SetText(big);
    model.SetSelStart(big.size() / 2);
    model.TypeText("x");
    FlushAndRead();
    const auto base = std::filesystem::file_size(path);
    // The first flush wrote the whole text, so the file is at least as long as that text.
    EXPECT_GE(base, big.size());
    for (int key = 0; key < 1000; ++key) {
        model.TypeText(key % 10 ? "k" : "\r");
        if (key % 50 == 0)
            recorder.Flush();
    }
    const RecoveredPage page = FlushAndRead();
    EXPECT_EQ(page.text, model.Text());
    // A thousand keys add less than 40000 bytes, so typing appends edits instead of rewriting the
    // big text.
    EXPECT_LT(std::filesystem::file_size(path) - base, 40000u);
}

TEST_F(RecoveryJournalTest, SavingWritingTheTextOrUndoingToTheSavedStateRemovesTheJournal) {
    model.SetText("saved");
    model.TypeText("x");
    FlushAndRead();
    ASSERT_TRUE(std::filesystem::exists(path));
    // Marking the model unmodified counts as a save, and the next Flush deletes the journal.
    model.SetModified(false);  // saved
    recorder.Flush();
    EXPECT_FALSE(std::filesystem::exists(path));

    model.TypeText("y");
    FlushAndRead();
    ASSERT_TRUE(std::filesystem::exists(path));
    // Undoing back to the saved state also removes the journal on the next Flush.
    model.Undo();
    recorder.Flush();
    EXPECT_FALSE(std::filesystem::exists(path));

    model.TypeText("z");
    FlushAndRead();
    model.SetText("opened");
    // Setting new text removes the journal at once, without a Flush.
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(RecoveryJournal, AKeptJournalOutlivesItsRecorder) {
    test::TempFolder folder;
    const std::string path = folder / "journal";
    TextModel model;
    {
        RecoveryRecorder recorder(model, path);
        model.TypeText("stopped by the system");
        // Keep leaves the file in place when the recorder is destroyed.
        recorder.Keep();
    }
    EXPECT_EQ(ReadJournal(ReadAll(path)).text, "stopped by the system");
}

TEST_F(RecoveryJournalTest, AJournalGrownPastItsTextStartsAgainFromIt) {
    model.SetText("short text");
    for (int i = 0; i < 3000; ++i) {
        model.SelectAll();
        model.TypeText(i % 2 ? "short text" : "other text");
        recorder.Flush();
    }
    const RecoveredPage page = FlushAndRead();
    EXPECT_EQ(page.text, model.Text());
    // 3000 whole-text replacements stay under 70000 bytes, so the recorder must restart the
    // journal from the current text as it grows.
    EXPECT_LT(std::filesystem::file_size(path), 70000u);
}

TEST(RecoveryJournal, ADamagedJournalGivesWhatItsWholeRecordsGive) {
    const std::string good = journal::Header({"n", "CRLF", "Windows-1252", 2}) +
                             journal::WholeText("abc") + journal::Replace(1, 1, {"XY"});
    const RecoveredPage whole = ReadJournal(good);
    EXPECT_TRUE(whole.complete);
    EXPECT_EQ(whole.text, "aXYc");
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"cut inside the last record", good.substr(0, good.size() - 2), "abc"},
        {"cut in a record's numbers", good.substr(0, good.rfind('R') + 3), "abc"},
        {"an edit past the text", good + journal::Replace(9, 1, {"z"}), "aXYc"},
        {"garbage after", good + "??\n", "aXYc"},
        {"no header", journal::WholeText("abc"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RecoveredPage page = ReadJournal(c.bytes);
        EXPECT_FALSE(page.complete);
        EXPECT_EQ(page.text, c.text);
    }
}

TEST(RecoveryJournal, FolderAndOrphans) {
    // An absolute state folder is used as given, while a relative or missing one falls back to
    // ".local/state" under the home folder.
    EXPECT_EQ(RecoveryFolder("/state", "/home/u"), "/state/vell/recovery");
    EXPECT_EQ(RecoveryFolder("relative", "/home/u"), "/home/u/.local/state/vell/recovery");
    EXPECT_EQ(RecoveryFolder(nullptr, "/home/u"), "/home/u/.local/state/vell/recovery");
    EXPECT_EQ(JournalName(42, 3), "42-3.journal");
    const auto running = [](long pid) { return pid == 7; };
    // Orphans are only names of the form number-number.journal whose first number is not a running
    // process, and they are returned sorted. Process 7 is running; the ".new", non-numeric and
    // ".txt" names are skipped.
    EXPECT_EQ(OrphanJournals({"9-1.journal", "7-1.journal", "8-2.journal", "x-1.journal",
                              "9-1.journal.new", "5-1.txt"},
                             running),
              (std::vector<std::string>{"8-2.journal", "9-1.journal"}));
    EXPECT_TRUE(SameProgramRunning(::getpid()));
}

}  // namespace
}  // namespace vell
