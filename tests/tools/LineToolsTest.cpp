/*
 * Tests the line tools in two ways. The pure string functions are checked against tables of inputs
 * and expected outputs. The editing entry points run on a TextModel through the LineTools fixture,
 * which loads text and a selection, runs one tool and then checks the text, the selection, the
 * Modified flag and the undo history. The expectations show that a caret with no selection acts on
 * the whole text, while a selection acts only on the lines it touches.
 */
#include <gtest/gtest.h>

#include "FakeLocale.h"
#include "text/TextModel.h"
#include "tools/BlockIndent.h"
#include "tools/ExpandTabs.h"
#include "tools/SortLines.h"
#include "tools/TrimWhitespace.h"

namespace vell {
namespace {

TEST(TrimLines, RemovesCodesUpToSpaceFromTheChosenEnds) {
    struct Case {
        const char* name;
        std::string text;
        TrimSides sides;
        std::string result;
    };
    // Each case trims bytes with codes 0 to 32 from the chosen ends of each line and rewrites lone
    // CR or LF breaks as CRLF. A blank last line that has no break still comes out as an empty
    // line with CRLF, and empty text stays empty.
    const Case cases[] = {
        {"both", "  a b \t\r\n", {true, true}, "a b\r\n"},
        {"right only", "  a b \t", {false, true}, "  a b\r\n"},
        {"left only", "\t a b \t", {true, false}, "a b \t\r\n"},
        {"control characters",
         "\x01\x1f"
         "a\x0b\x0c",
         {true, true},
         "a\r\n"},
        // 0xA0 is a no-break space in the code page, above 32: it stays.
        {"high bytes are not blanks",
         "\xa0"
         "a\xa0 ",
         {true, true},
         "\xa0"
         "a\xa0\r\n"},
        {"blank line stays as an empty line", "a\r\n   \r\nb", {true, true}, "a\r\n\r\nb\r\n"},
        {"lone breaks", "a \n b\r c", {true, true}, "a\r\nb\r\nc\r\n"},
        {"blank last line without a break", "a\r\n \t", {true, true}, "a\r\n\r\n"},
        {"empty text", "", {true, true}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TrimLines(c.text, c.sides), c.result);
    }
}

TEST(ExpandTabsInLines, StopsCountFromEachLineStart) {
    // Tab stops fall every 4 columns from the line start. 'a' sits at column 0, so its tab fills
    // to column 4 with 3 spaces; after "abcd" the tab is already at column 4, so it still advances
    // a full stop to column 8, giving 4 spaces.
    EXPECT_EQ(ExpandTabsInLines("a\tb\r\nabcd\te", 4), "a   b\r\nabcd    e\r\n");
    // Existing CRLF and LF breaks are kept as they are; two tabs at size 3 give 6 spaces.
    EXPECT_EQ(ExpandTabsInLines("abc\r\n\t\tx\n", 3), "abc\r\n      x\n");
    // A lone CR also restarts the column count, and only the last line, which has no break, gains
    // CRLF.
    EXPECT_EQ(ExpandTabsInLines("ab\r\tc\n\td", 4), "ab\r    c\n    d\r\n");
    EXPECT_EQ(ExpandTabsInLines("no tabs", 4), "no tabs\r\n");
}

TEST(SortTextLines, AscendingIgnoringCaseWithEmptyLinesFirst) {
    test::FakeLocale locale;
    const std::string sorted = SortTextLines("b\r\nA\r\na\r\nC", locale);
    EXPECT_TRUE(sorted == "A\r\na\r\nb\r\nC\r\n" || sorted == "a\r\nA\r\nb\r\nC\r\n") << sorted;
    // The lines are b, empty, a, b and empty: empty lines sort first, duplicates are kept, and the
    // final break does not add a sixth line.
    EXPECT_EQ(SortTextLines("b\r\n\r\na\r\nb\r\n\r\n", locale), "\r\n\r\na\r\nb\r\nb\r\n");
    EXPECT_EQ(SortTextLines("", locale), "");
}

/// A control's whole text, selection and flags after a line tool ran.
class LineTools : public ::testing::Test {
protected:
    // The defaults leave a caret at offset 0 with nothing selected.
    void Load(std::string_view text, std::size_t selStart = 0, std::size_t selLength = 0) {
        model.SetText(text);
        model.SetSelStart(selStart);
        model.SetSelLength(selLength);
    }
    // Typing and deleting a space leaves the text unchanged but puts entries on the undo history.
    // SetModified(false) then marks this as the saved state, so Modified() afterwards reflects
    // only the tool under test.
    void MakeUndoableEdit() {
        model.SetSelStart(0);
        model.TypeText(" ");
        model.DeleteBackward();
        model.SetModified(false);
    }

    TextModel model;
    test::FakeLocale locale;
};

TEST_F(LineTools, WholeTextGainsAFinalBreakIsModifiedAndUndoesInOneStep) {
    Load("b\r\na");
    MakeUndoableEdit();
    // With a selection inside one line, only that line is sorted; the Undo that follows discards
    // this so the whole-text sort below starts from "b\r\na".
    model.SetSelection(1, 4);
    SortLines(model, locale);  // a selection of one line sorts that line only
    model.Undo();
    // A bare caret sorts the whole text, which gains a final break and moves the caret to 0.
    model.SetSelStart(4);
    SortLines(model, locale);
    EXPECT_EQ(model.Text(), "a\r\nb\r\n");
    EXPECT_TRUE(model.Modified());
    EXPECT_EQ(model.SelStart(), 0u);
    // One undo reverts the whole sort together with the caret position and returns to the saved,
    // unmodified state. The remaining undos take back MakeUndoableEdit's edits, leaving nothing to
    // undo.
    model.Undo();
    EXPECT_EQ(model.Text(), "b\r\na");
    EXPECT_EQ(model.SelStart(), 4u);
    EXPECT_FALSE(model.Modified());  // back at the state last saved
    model.Undo();
    model.Undo();
    EXPECT_EQ(model.Text(), "b\r\na");
    EXPECT_FALSE(model.CanUndo());
}

// A bare caret transforms the whole text, and the model is marked modified even though expanding a
// text with no tabs changes nothing.
TEST_F(LineTools, UnchangedWholeTextIsStillMarkedModified) {
    Load("a\r\nb\r\n", 3, 0);
    ExpandTabs(model, 4);
    EXPECT_EQ(model.Text(), "a\r\nb\r\n");
    EXPECT_TRUE(model.Modified());
}

TEST_F(LineTools, PartOfALineSelectedGainsABreak) {
    Load("zyx cba\r\nq", 4, 3);  // "cba"
    SortLines(model, locale);
    EXPECT_EQ(model.Text(), "zyx cba\r\n\r\nq");
    // "cba" becomes "cba\r\n" in place of the selection: 4 plus the 5 inserted bytes gives 9.
    EXPECT_EQ(model.SelStart(), 9u);  // after the inserted text
    EXPECT_EQ(model.SelLength(), 0u);
    EXPECT_TRUE(model.Modified());
}

TEST_F(LineTools, SelectedLinesOnlyAreTransformed) {
    // Offset 4 with length 4 covers exactly "\tb\r\n", so only that tab becomes 2 spaces.
    Load("\ta\r\n\tb\r\n\tc\r\n", 4, 4);  // the whole second line with its break
    ExpandTabs(model, 2);
    EXPECT_EQ(model.Text(), "\ta\r\n  b\r\n\tc\r\n");
}

TEST_F(LineTools, TrimWithNeitherSideLeavesTheTextAlone) {
    Load(" a ");
    // With neither side chosen, neither the text nor the Modified flag changes; the right-only
    // call then trims the whole text and appends a break.
    TrimWhitespace(model, {false, false});
    EXPECT_EQ(model.Text(), " a ");
    EXPECT_FALSE(model.Modified());
    TrimWhitespace(model, {false, true});
    EXPECT_EQ(model.Text(), " a\r\n");
}

// selStart and selLength are the selection before the tool runs; newStart and newLength are the
// expected selection afterwards.
struct IndentCase {
    const char* name;
    std::string text;
    std::size_t selStart, selLength;
    IndentDirection direction;
    int indentLength;
    std::string result;
    std::size_t newStart, newLength;
};

TEST_F(LineTools, BlockIndentShiftsTouchedLinesAndKeepsTheSelectedText) {
    const auto in = IndentDirection::Indent;
    const auto un = IndentDirection::Unindent;
    const IndentCase cases[] = {
        // Selection from column 1 of 'a' to the end of 'b': it ends up starting after the
        // new indent and ending at the same text.
        {"indent skips empty lines", "a\r\n\r\nb", 0, 6, in, 4, "    a\r\n\r\n    b", 4, 10},
        {"unindent restores them", "    a\r\n\r\n    b", 4, 10, un, 4, "a\r\n\r\nb", 0, 6},
        {"unindent needs the whole indent", "   a\r\n\tb\r\n    c", 0, 15, un, 4,
         "   a\r\n\tb\r\nc", 0, 11},
        {"selection ending at a line start leaves that line out", "1\r\n2\r\n3\r\n4\r\n5\r\n", 3, 9,
         in, 2, "1\r\n  2\r\n  3\r\n  4\r\n5\r\n", 5, 13},
        {"caret only moves right", "ab\r\ncd", 5, 0, in, 3, "ab\r\n   cd", 8, 0},
        {"caret on an empty line stays", "\r\nab", 0, 0, in, 3, "\r\nab", 0, 0},
        {"selection starting on an empty first line keeps its start", "\r\na\r\nb", 0, 6, in, 2,
         "\r\n  a\r\n  b", 0, 10},
        {"selection starting inside a removed indent", "    a\r\n    b", 2, 10, un, 4, "a\r\nb", 0,
         4},
        {"selection ending inside a removed indent", "    \r\n    b", 0, 7, un, 4, "\r\nb", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.text, c.selStart, c.selLength);
        BlockIndent(model, c.direction, c.indentLength);
        EXPECT_EQ(model.Text(), c.result);
        EXPECT_EQ(model.SelStart(), c.newStart);
        EXPECT_EQ(model.SelLength(), c.newLength);
        // Every case expects Modified, including the caret on an empty line, where the text does
        // not change.
        EXPECT_TRUE(model.Modified());
    }
}

}  // namespace
}  // namespace vell
