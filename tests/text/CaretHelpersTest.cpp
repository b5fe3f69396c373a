/*
 * Tests the caret helpers. WordAt returns the word at or just before a 1-based column and moves
 * the column to that word's start. HasTextAtCursor is checked against TextAtCursor at every caret
 * place of several texts, both wrapped and unwrapped.
 */
#include <gtest/gtest.h>

#include "text/CaretHelpers.h"
#include "text/TextModel.h"

namespace vell {
namespace {

TEST(WordAt, FindsTheWordAtOrJustBeforeTheColumn) {
    struct Case {
        const char* name;
        std::string text;
        int column;
        WordKind kind;
        std::string word;
        int start;
    };
    // In "foo bar", column 4 is the space after foo, so the word before it is taken and the column
    // becomes 1. Column 9 in "foo" is too far past the end: nothing is found and the column stays
    // 9. Identifier stops at any byte above 127, while NonBlank takes the whole run up to blanks.
    const Case cases[] = {
        {"caret on space after foo", "foo bar", 4, WordKind::Identifier, "foo", 1},
        {"inside bar", "foo bar", 6, WordKind::Identifier, "bar", 5},
        {"only spaces before x", "  x", 1, WordKind::Identifier, "", 1},
        {"identifier in expression", "a.b_c(d)", 3, WordKind::Identifier, "b_c", 3},
        {"non-blank run", "a.b_c(d)", 3, WordKind::NonBlank, "a.b_c(d)", 1},
        {"beyond the end", "foo", 9, WordKind::Identifier, "", 9},
        {"just after the end", "foo", 4, WordKind::Identifier, "foo", 1},
        {"high bytes are no letters",
         "ab\xE9"
         "cd",
         2, WordKind::Identifier, "ab", 1},
        {"high bytes are not blank",
         "ab\xE9"
         "cd",
         2, WordKind::NonBlank,
         "ab\xE9"
         "cd",
         1},
        {"empty line", "", 1, WordKind::NonBlank, "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int column = c.column;
        EXPECT_EQ(WordAt(c.text, column, c.kind), c.word);
        // The column is passed by reference, so the start of the word found is checked as well.
        EXPECT_EQ(column, c.start);
    }
}

// The per-key check must agree with the copy it replaces at every caret place, on
// wrapped segments and at their ends too.
TEST(HasTextAtCursor, AgreesWithTextAtCursorEverywhere) {
    const std::string texts[] = {
        "",
        "foo bar\r\n\r\n  x_1 (y)\r\n",
        "a.b_c(d)  \xE9t\xE9\tend",
        "wrapped words across several segments\r\nand a  last line",
    };
    for (const bool wrap : {false, true}) {
        for (const auto& text : texts) {
            TextModel model;
            AdvanceTable advances;
            // Every byte is 7 pixels wide and the wrap width is 40, so a segment holds at most
            // five characters and the longer texts break into many segments.
            advances.fill(7);
            model.SetAdvances(advances);
            model.SetWrapWidth(wrap ? 40 : 0);
            model.SetWordWrap(wrap);
            model.SetText(text);
            if (wrap && text.size() > 30) {
                EXPECT_GT(model.LineCount(), 6u) << "the text must wrap for this to test it";
            }
            for (std::size_t p = 0; p <= text.size(); ++p) {
                // Each place is tried both as the end of one segment and as the start of the next,
                // because where a line wraps the two can resolve to different words.
                for (const bool atSegmentEnd : {false, true}) {
                    model.SetSelection(p, p, atSegmentEnd);
                    for (const WordKind kind : {WordKind::Identifier, WordKind::NonBlank}) {
                        SCOPED_TRACE(testing::Message()
                                     << "wrap " << wrap << " text \"" << text << "\" at " << p
                                     << " end " << atSegmentEnd);
                        EXPECT_EQ(HasTextAtCursor(model, kind), !TextAtCursor(model, kind).empty());
                    }
                }
            }
        }
    }
    TextModel model;
    model.SetText("   ");
    model.SetSelection(0, 2);
    // With a selection, the selected text counts even when it is all blanks, which a NonBlank word
    // search would skip.
    EXPECT_TRUE(HasTextAtCursor(model, WordKind::NonBlank)) << "a blank selection counts";
}

}  // namespace
}  // namespace vell
