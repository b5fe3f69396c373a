/*
 * Runs the main window's line and column editing commands on a text model loaded directly. The
 * tests check the model's text, the clipboard, and when each menu action is enabled. The Trim and
 * Expand Tabs commands open modal dialogs, which OnDialog answers from a zero timer once the
 * dialog's event loop runs. The answer must therefore be queued before the command is triggered.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "MainFormFixture.h"
#include "controls/qt/NumEdit.h"
#include "tools/qt/IntEntry.h"
#include "tools/qt/TrimCode.h"

namespace vell::test {
namespace {

class MainFormLinesTest : public MainFormTest {
protected:
    TextModel& Model() { return form->CurrentMemo()->Model(); }
    // UpdateStatus is called after setting the text and selection, so the actions' enabled state
    // matches the new selection.
    void Load(std::string_view text, std::size_t selStart, std::size_t selLength) {
        Model().SetText(text);
        Model().SetSelStart(selStart);
        Model().SetSelLength(selLength);
        form->UpdateStatus();
    }
    bool Enabled(const char* name) { return form->Action(name)->isEnabled(); }
    // Asserting first keeps a disabled action from passing silently, since triggering a disabled
    // QAction does nothing.
    void Run(const char* name) {
        ASSERT_TRUE(Enabled(name)) << name;
        form->Action(name)->trigger();
    }
};

TEST_F(MainFormLinesTest, ColumnEntriesCutAndPasteTheBlockAndFollowTheSelection) {
    form->CurrentMemo()->Model().SetWordWrap(false);
    // Word wrap is off for the column entries. The selection 2..4 on the first line makes the
    // block columns 2 and 3 on every line.
    Load("abcdef\r\nxy\r\n123456", 2, 2);
    EXPECT_FALSE(Enabled("PasteCol1")) << "nothing on the clipboard";
    Run("CutCol1");
    // The short line "xy" has nothing in those columns and gives an empty row; the cut text ends
    // with a line break.
    EXPECT_EQ(clipboard.text, "cd\r\n\r\n34\r\n");
    EXPECT_EQ(Model().Text(), "abef\r\nxy\r\n1256\r\n");
    EXPECT_FALSE(Enabled("CutCol1")) << "nothing selected any more";
    Run("PasteCol1");
    // Pasting the block back restores the columns and pads the empty row to the block's width,
    // leaving two spaces after "xy".
    EXPECT_EQ(Model().Text(), "abcdef\r\nxy  \r\n123456\r\n");

    Load("abcdef\r\nxy", 2, 6);
    EXPECT_FALSE(Enabled("CopyCol1")) << "selection over two lines";
    EXPECT_FALSE(Enabled("PasteCol1"));
    Load("abcdef\r\nxy", 2, 2);
    // Delete stays enabled in overwrite mode but column paste does not. Turning word wrap on then
    // disables the column entries.
    form->CurrentMemoProperties().InsertMode = false;
    form->UpdateStatus();
    EXPECT_TRUE(Enabled("DeleteCol1"));
    EXPECT_FALSE(Enabled("PasteCol1")) << "overwrite mode";
    Model().SetWordWrap(true);
    form->UpdateStatus();
    EXPECT_FALSE(Enabled("DeleteCol1")) << "word wrap";
}

TEST_F(MainFormLinesTest, TrimKeepsTheAnswersOfOkOnly) {
    Load(" a \r\n", 0, 0);
    // The first run unchecks both options and presses OK. Nothing is trimmed, the page stays
    // unmodified, and both choices are stored in the tool settings.
    OnDialog<TTrimDlg>([](TTrimDlg& dialog) {
        EXPECT_TRUE(dialog.chkTrimLeft->isChecked());
        EXPECT_TRUE(dialog.chkTrimRight->isChecked());
        dialog.chkTrimLeft->click();
        dialog.chkTrimRight->click();
        dialog.btnOK->click();
    });
    form->Trim1Click();
    EXPECT_EQ(Model().Text(), " a \r\n");
    EXPECT_FALSE(Model().Modified());
    EXPECT_FALSE(form->Tools().TrimLeft);
    EXPECT_FALSE(form->Tools().TrimRight);

    // Cancel discards the click, so TrimRight stays off, as the third dialog also sees.
    OnDialog<TTrimDlg>([](TTrimDlg& dialog) {
        dialog.chkTrimRight->click();
        dialog.btnCancel->click();
    });
    form->Trim1Click();
    EXPECT_FALSE(form->Tools().TrimRight);

    OnDialog<TTrimDlg>([](TTrimDlg& dialog) {
        EXPECT_FALSE(dialog.chkTrimRight->isChecked());
        dialog.chkTrimRight->click();
        QTest::keyClick(&dialog, Qt::Key_Return);  // OK is the default button
    });
    form->Trim1Click();
    EXPECT_EQ(Model().Text(), " a\r\n");
    EXPECT_TRUE(form->Tools().TrimRight);
}

TEST_F(MainFormLinesTest, ExpandTabsStartsFromThePageTabSizeAndLeavesIt) {
    Load("a\tb", 0, 0);
    form->CurrentMemoProperties().TabSize = 8;
    OnDialog<TIntEntryDlg>([](TIntEntryDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Expand Tabs"));
        // The dialog starts from the page's tab size of 8. The entered 4 is used for this
        // expansion only: "a" plus three spaces reaches column 4, and the page keeps 8.
        EXPECT_EQ(dialog.NumEdit->IntValue(), 8);
        dialog.NumEdit->selectAll();
        QTest::keyClicks(dialog.NumEdit, QStringLiteral("4"));
        dialog.btnOK->click();
    });
    form->ExpandTabs1Click();
    EXPECT_EQ(Model().Text(), "a   b\r\n");
    EXPECT_EQ(form->CurrentMemoProperties().TabSize, 8);
}

TEST_F(MainFormLinesTest, SortAndBothIndentEntries) {
    Load("b\r\nA\r\nc", 0, 0);
    // The sort puts "A" before "b" and adds a final line break.
    Run("Sort1");
    EXPECT_EQ(Model().Text(), "A\r\nb\r\nc\r\n");

    // An indent length of 2 adds two spaces to each selected line, and unindent takes them off
    // again.
    SetTools([](ToolSettings& t) { t.IndentLength = 2; });
    Load("x\r\ny\r\n", 0, 6);
    Run("BlockIndent1");
    EXPECT_EQ(Model().Text(), "  x\r\n  y\r\n");
    Run("BlockUnindent1");
    EXPECT_EQ(Model().Text(), "x\r\ny\r\n");
}

}  // namespace
}  // namespace vell::test
