/*
 * Tests column block operations. SplitColumnBlock and PasteColumnBlock work on plain strings, and
 * ExtractColumns and PasteColumns apply them to a TextModel and a FakeClipboard. Columns count
 * characters from 1, so column 3 with width 2 takes characters 3 and 4 of each line. Every
 * produced line ends in CR LF, even when the input used a lone CR or LF or had no final break. The
 * command tests check the clipboard, text, caret, modified flag and undo.
 */
#include <gtest/gtest.h>

#include "support/FakeClipboard.h"
#include "text/TextModel.h"
#include "tools/ColumnOps.h"

namespace vell {
namespace {

using test::FakeClipboard;

// Each row runs in all three modes. Cut returns both block and rest, Copy returns only the block
// with an empty text, and Delete returns only the rest with an empty clipboard string. A line that
// ends before the column gives an empty block line, and a tab counts as one column.
TEST(ColumnBlock, SplitsEveryLineByCharacterPosition) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t column, width;
        std::string block, rest;
    };
    const Case cases[] = {
        {"short line gives an empty block line", "abcdef\r\nxy\r\n123456", 3, 2, "cd\r\n\r\n34\r\n",
         "abef\r\nxy\r\n1256\r\n"},
        {"line ending inside the block", "abc\r\nabcdef", 2, 3, "bc\r\nbcd\r\n", "a\r\naef\r\n"},
        {"tab is one column", "a\tbc\r\n\tx", 2, 1, "\t\r\nx\r\n", "abc\r\n\t\r\n"},
        {"lone CR and LF break lines", "ab\ncd\ref\r\n", 2, 1, "b\r\nd\r\nf\r\n",
         "a\r\nc\r\ne\r\n"},
        {"empty line inside", "ab\r\n\r\nab\r\n", 1, 1, "a\r\n\r\na\r\n", "b\r\n\r\nb\r\n"},
        {"empty text", "", 1, 1, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ColumnSplit cut = SplitColumnBlock(c.text, c.column, c.width, ColumnMode::Cut);
        EXPECT_EQ(cut.clipboard, c.block);
        EXPECT_EQ(cut.text, c.rest);
        const ColumnSplit copy = SplitColumnBlock(c.text, c.column, c.width, ColumnMode::Copy);
        EXPECT_EQ(copy.clipboard, c.block);
        EXPECT_EQ(copy.text, "");
        const ColumnSplit del = SplitColumnBlock(c.text, c.column, c.width, ColumnMode::Delete);
        EXPECT_EQ(del.clipboard, "");
        EXPECT_EQ(del.text, c.rest);
    }
}

// Clipboard lines go in at the column, one per document line from the first. The left part is
// padded with spaces to column - 1 characters, and each block line is padded to the longest
// clipboard line. For example, "xy" with an empty block line becomes "xy" + "  " = "xy  ". Width
// characters after the left part are replaced, and surplus clipboard lines become new lines.
TEST(ColumnBlock, PastePadsBlockAndLeftPartAndGrowsTheText) {
    struct Case {
        const char* name;
        std::string text, clip;
        std::size_t column, width;
        std::string result;
    };
    const Case cases[] = {
        {"cut block goes back, short line padded", "abef\r\nxy\r\n1256\r\n", "cd\r\n\r\n34\r\n", 3,
         0, "abcdef\r\nxy  \r\n123456\r\n"},
        {"more clipboard lines than document lines", "abc", "1\r\n2\r\n3\r\n", 3, 0,
         "ab1c\r\n  2\r\n  3\r\n"},
        {"fewer clipboard lines: the rest get spaces", "ab\r\ncd\r\nef", "XY", 2, 0,
         "aXYb\r\nc  d\r\ne  f\r\n"},
        {"replaces the selected columns", "123456", "XYZ", 3, 2, "12XYZ56\r\n"},
        {"selection beyond a short line's end", "1\r\n12345", "X\r\nY", 3, 2, "1 X\r\n12Y5\r\n"},
        {"lone LF on the clipboard", "ab\r\nab", "x\ny", 2, 0, "axb\r\nayb\r\n"},
        {"empty document", "", "ab\r\n", 3, 0, "  ab\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PasteColumnBlock(c.text, c.clip, c.column, c.width), c.result);
    }
    // A clipboard that is empty or holds only line breaks gives no result.
    EXPECT_EQ(PasteColumnBlock("abc", "", 1, 0), std::nullopt);
    EXPECT_EQ(PasteColumnBlock("abc", "\r\n\r\n", 1, 0), std::nullopt);
}

// Load sets text and selection together. Extract always uses column 3 and takes the width from the
// current selection length.
class ColumnCommands : public ::testing::Test {
protected:
    void Load(std::string_view text, std::size_t selStart, std::size_t selLength) {
        model.SetText(text);
        model.SetSelStart(selStart);
        model.SetSelLength(selLength);
    }
    void Extract(ColumnMode mode) {
        ExtractColumns(model, clipboard, /*column=*/3, mode, model.SelLength());
    }

    TextModel model;
    FakeClipboard clipboard;
};

constexpr std::string_view kTable = "abcdef\r\nxy\r\n123456";

// The typed edit puts earlier history on the undo stack, so a single Undo restoring kTable and the
// original selection shows the cut is one undo step. Redo then reapplies it along with the caret.
TEST_F(ColumnCommands, CutRewritesTextAndPutsCaretBackAsOneUndoStep) {
    Load(kTable, 2, 2);
    model.TypeText("cd");  // an undoable edit before
    ASSERT_TRUE(model.CanUndo());
    model.SetSelStart(2);
    model.SetSelLength(2);

    Extract(ColumnMode::Cut);

    EXPECT_EQ(clipboard.text, "cd\r\n\r\n34\r\n");
    EXPECT_EQ(model.Text(), "abef\r\nxy\r\n1256\r\n");
    EXPECT_EQ(model.SelStart(), 2u);
    EXPECT_EQ(model.SelLength(), 0u);
    EXPECT_TRUE(model.Modified());
    model.Undo();
    EXPECT_EQ(model.Text(), kTable);
    EXPECT_EQ(model.SelStart(), 2u);
    EXPECT_EQ(model.SelLength(), 2u);
    model.Redo();
    EXPECT_EQ(model.Text(), "abef\r\nxy\r\n1256\r\n");
    EXPECT_EQ(model.SelStart(), 2u);
    EXPECT_EQ(model.SelLength(), 0u);
}

TEST_F(ColumnCommands, CopyKeepsTextAndModifiedButDropsTheSelection) {
    Load(kTable, 12 + 2, 2);  // "34" on line 3
    Extract(ColumnMode::Copy);
    EXPECT_EQ(clipboard.text, "cd\r\n\r\n34\r\n");
    EXPECT_EQ(model.Text(), kTable);
    EXPECT_FALSE(model.Modified());
    EXPECT_EQ(model.SelStart(), 14u);
    EXPECT_EQ(model.SelLength(), 0u);
}

TEST_F(ColumnCommands, DeleteLeavesTheClipboardAlone) {
    clipboard.SetText("keep");
    Load(kTable, 2, 2);
    Extract(ColumnMode::Delete);
    EXPECT_EQ(clipboard.text, "keep");
    EXPECT_EQ(model.Text(), "abef\r\nxy\r\n1256\r\n");
    EXPECT_TRUE(model.Modified());
}

TEST_F(ColumnCommands, PasteStartsAtTheFirstLineWhereverTheCaretIs) {
    Load("abef\r\nxy\r\n1256\r\n", 12, 0);  // caret on line 3, column 3
    clipboard.SetText("cd\r\n\r\n34\r\n");
    PasteColumns(model, clipboard, 3, 0);
    EXPECT_EQ(model.Text(), "abcdef\r\nxy  \r\n123456\r\n");
    EXPECT_EQ(model.SelStart(), 16u);  // line 3, column 3 again
    EXPECT_TRUE(model.Modified());
}

TEST_F(ColumnCommands, PasteOverASelection) {
    Load("123456", 2, 2);
    clipboard.SetText("XYZ");
    PasteColumns(model, clipboard, 3, model.SelLength());
    EXPECT_EQ(model.Text(), "12XYZ56\r\n");
    EXPECT_EQ(model.SelStart(), 2u);
}

// Neither an empty clipboard nor one holding only a break changes the text or sets the modified
// flag.
TEST_F(ColumnCommands, PasteOfAnEmptyClipboardChangesNothing) {
    Load("abc", 1, 0);
    PasteColumns(model, clipboard, 2, 0);
    clipboard.SetText("\r\n");
    PasteColumns(model, clipboard, 2, 0);
    EXPECT_EQ(model.Text(), "abc");
    EXPECT_FALSE(model.Modified());
}

}  // namespace
}  // namespace vell
