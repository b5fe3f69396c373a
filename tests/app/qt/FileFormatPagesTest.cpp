/*
 * Checks how each page keeps the line ends and text encoding of the file it was read from and
 * writes them back on save. The pnlLineEnds and pnlEncoding panels and the checked Format menu
 * items show the current format. New pages take their format from DocumentSettings. Text that
 * Windows-1252 cannot hold is refused with a message or a notice.
 */
#include <QAction>
#include <QLabel>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "MainFormFixture.h"
#include "app/FileFormat.h"

namespace vell::test {
namespace {

class FileFormatPages : public MainFormFilesTest {
protected:
    void SetUp() override {
        MainFormFilesTest::SetUp();
        // Clears messages left by start-up, so each test's checks on prompts.shown count only its
        // own.
        prompts.shown.clear();
    }
    std::string Panels() const {
        return Child<QLabel>("pnlLineEnds")->text().toStdString() + " / " +
               Child<QLabel>("pnlEncoding")->text().toStdString();
    }
    bool Checked(const char* name) const { return form->Action(name)->isChecked(); }
};

TEST_F(FileFormatPages, AFileKeepsItsFormatUntilTheFormatMenuChangesIt) {
    Write("a.txt", "caf\xC3\xA9\n");
    form->OpenFile(Path("a.txt"));
    // The LF file is shown with CR LF and its two UTF-8 bytes as one Windows-1252 byte. Saving
    // writes the original bytes back.
    EXPECT_EQ(Memo().Text(), "caf\xE9\r\n");
    EXPECT_EQ(Panels(), "LF / UTF-8");
    EXPECT_TRUE(Checked("Lf1"));
    EXPECT_TRUE(Checked("Utf81"));
    EXPECT_FALSE(Checked("CrLf1"));
    form->Save1Click();
    EXPECT_EQ(Read("a.txt"), "caf\xC3\xA9\n");

    // The line-end command marks the page modified, so the next save writes CR.
    form->RunCommand(Command::LineEndsCr);
    EXPECT_TRUE(Memo().Modified());
    EXPECT_EQ(Panels(), "CR / UTF-8");
    EXPECT_TRUE(Checked("Cr1"));
    form->Save1Click();
    EXPECT_EQ(Read("a.txt"), "caf\xC3\xA9\r");

    form->RunCommand(Command::EncodingWindows1252);
    EXPECT_TRUE(Memo().Modified());
    prompts.saveAnswers.push_back(Path("copy.txt"));
    // After the encoding switch, the Save As answer gives a new file with CR line ends and
    // single-byte text.
    form->SaveAs1Click();  // Save As keeps the page's format
    EXPECT_EQ(Read("copy.txt"), "caf\xE9\r");
    EXPECT_EQ(Panels(), "CR / Windows-1252");
}

TEST_F(FileFormatPages, NewPagesTakeTheNewDocumentFormat) {
    // The start page shows the default format before any setting changes.
    EXPECT_EQ(Panels(), "CR LF / Windows-1252");
    SetDocuments([](DocumentSettings& d) {
        d.NewLineEnds = LineEndStyle::Lf;
        d.NewEncoding = TextEncoding::Utf8;
    });
    form->New1Click();
    EXPECT_EQ(Panels(), "LF / UTF-8");
    Memo().ReplaceSelection("\xE9t\xE9\r\n");
    prompts.saveAnswers.push_back(Path("new.txt"));
    form->Save1Click();
    EXPECT_EQ(Read("new.txt"), "\xC3\xA9t\xC3\xA9\n");
}

TEST_F(FileFormatPages, Utf8BeyondTheCodePageOpensAsBytesWithANotice) {
    const std::string bytes = "\xE6\x97\xA5 \xE2\x9C\x93\r\n";
    Write("cjk.txt", bytes);
    form->OpenFile(Path("cjk.txt"));
    // The UTF-8 holds characters outside Windows-1252, so the page keeps the raw bytes under the
    // default format and shows a notice. An unchanged save writes the same bytes, and the next
    // edit clears the notice.
    EXPECT_EQ(form->Notice(), kUtf8ShownAsBytesNotice);
    EXPECT_EQ(Panels(), "CR LF / Windows-1252");
    form->Save1Click();
    EXPECT_EQ(Read("cjk.txt"), bytes);
    Memo().ReplaceSelection("x");
    form->MemoChange();
    EXPECT_EQ(form->Notice(), "");
}

TEST_F(FileFormatPages, WithBothOptionsOffFilesAreCrLfBytes) {
    SetDocuments([](DocumentSettings& d) {
        d.KeepLineEnds = false;
        d.ReadUtf8 = false;
    });
    Write("a.txt", "caf\xC3\xA9\n");
    form->OpenFile(Path("a.txt"));
    // Without KeepLineEnds and ReadUtf8, the bytes are read as they are, and only the line end
    // becomes CR LF on save.
    EXPECT_EQ(Panels(), "CR LF / Windows-1252");
    form->Save1Click();
    EXPECT_EQ(Read("a.txt"), "caf\xC3\xA9\r\n");
}

TEST_F(FileFormatPages, RefusedInputIsReported) {
    Memo().SetText("ab");
    clipboard.SetText("x?y");
    // unheld makes the fake clipboard report 3 characters the encoding cannot hold. Both paste
    // entries then change nothing and show a warning.
    clipboard.unheld = 3;
    form->Paste1Click();
    form->PasteCol1Click();
    EXPECT_EQ(Memo().Text(), "ab");
    ASSERT_EQ(prompts.shown.size(), 2U);
    EXPECT_EQ(prompts.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(prompts.shown[1].text,
              "Nothing was pasted: 3 characters of the clipboard text cannot be held in "
              "Windows-1252.");

    // A typed character outside the code page is dropped and reported in the status notice, not in
    // a dialog.
    QTest::sendKeyEvent(QTest::Click, form->CurrentMemo(), Qt::Key_unknown,
                        QString::fromUtf8("\xE2\x9C\x93"), Qt::NoModifier);
    EXPECT_EQ(Memo().Text(), "ab");
    EXPECT_EQ(form->Notice(), "\"\xE2\x9C\x93\" (U+2713) is not in Windows-1252 and was not typed");
    prompts.shown.clear();
}

}  // namespace
}  // namespace vell::test
