/*
 * Tests for editor input helpers on a TextModel: selecting the character that overwrite mode
 * replaces, typing a tab as spaces up to the next stop, and keeping a double-clicked word selected
 * through the clicks that follow it.
 */
#include <gtest/gtest.h>

#include "app/EditorInput.h"
#include "text/TextModel.h"

namespace vell {
namespace {

// The text is "abc\r\nd": start 3 sits just before the CR, so nothing is selected there, and start
// 6 is the end of the text.
TEST(EditorInput, OverwriteSelectsTheNextCharacterButNeverABreak) {
    struct Case {
        const char* name;
        bool insertMode;
        std::size_t start, length;
        std::size_t selectedLength;
    } cases[] = {
        {"overwrite in the line", false, 1, 0, 1},
        {"overwrite before the break", false, 3, 0, 0},
        {"overwrite at the end of the text", false, 6, 0, 0},
        {"overwrite over a selection", false, 0, 2, 2},
        {"insert mode", true, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextModel page;
        page.SetText("abc\r\nd");
        page.SetSelStart(c.start);
        page.SetSelLength(c.length);
        SelectCharToOverwrite(page, c.insertMode);
        EXPECT_EQ(page.SelStart(), c.start);
        EXPECT_EQ(page.SelLength(), c.selectedLength);
    }
}

// Spaces run to the next multiple of the tab size: at column 2 with size 4 two are typed, giving
// "ab  ". A selection is removed first, so "abcd" with "bc" selected becomes "a   d". In overwrite
// mode eight spaces replace "abc" but stop at the break. Size 0 returns false and leaves the text
// as it was.
TEST(EditorInput, TabAsSpacesReachesTheNextStop) {
    struct Case {
        const char* name;
        int tabSize;
        bool insertMode;
        std::string text;
        std::size_t start, length;
        bool typed;
        std::string result;
    } cases[] = {
        {"column 3 of 4", 4, true, "ab", 2, 0, true, "ab  "},
        {"column 5 of 4", 4, true, "abcd", 4, 0, true, "abcd    "},
        {"replaces a selection", 4, true, "abcd", 1, 2, true, "a   d"},
        {"overwrite never eats the break", 8, false, "abc\r\nx", 0, 0, true, "        \r\nx"},
        {"overwrite within the line", 4, false, "abcdefgh", 0, 0, true, "    efgh"},
        {"overwrite drops what it selected first", 4, false, "abcdefgh", 0, 1, true, "    efgh"},
        {"tab size 0 leaves the tab to the control", 0, true, "a", 1, 0, false, "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextModel page;
        page.SetText(c.text);
        page.SetSelStart(c.start);
        page.SetSelLength(c.length);
        EXPECT_EQ(TypeTabAsSpaces(page, c.tabSize, c.insertMode), c.typed);
        EXPECT_EQ(page.Text(), c.result);
    }
}

TEST(EditorInput, DoubleClickSelectsTheWordWhereTheFirstPressWas) {
    TextModel page;
    page.SetText("first\r\nx = foo_bar2(y)\r\n    \r\n");
    DoubleClickSelection selection;
    // After the double click, a press at index 0 and a three-character selection on release
    // imitate what the control does next; the word chosen by the double click must still be what
    // is selected.
    const auto doubleClick = [&](std::size_t index) {
        page.SetSelStart(index);
        selection.MouseDown(page);
        selection.MouseUp(page);
        selection.DoubleClick(page);
        page.SetSelStart(0);  // what the press after a double click may do
        selection.MouseDown(page);
        page.SetSelLength(3);  // and the control's own selecting on release
        selection.MouseUp(page);
        return page.SelText();
    };
    EXPECT_EQ(doubleClick(7 + 7), "foo_bar2");
    // The first line with its break takes 7 characters and the second 17, so index 24 starts the
    // line of four blanks, which is selected whole.
    EXPECT_EQ(doubleClick(7 + 15 + 2), "    ") << "blanks select the whole line";
    EXPECT_EQ(doubleClick(7 + 10), "foo_bar2") << "the caret just after a word";

    // A plain click afterwards selects nothing of its own.
    page.SetSelStart(2);
    selection.MouseDown(page);
    selection.MouseUp(page);
    EXPECT_EQ(page.SelLength(), 0U);
}

}  // namespace
}  // namespace vell
