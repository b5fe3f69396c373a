/*
 * Tests for small page helpers: the name shown for a page, which page becomes active after closing
 * or stepping, and the texts of the status bar built from a TextModel.
 */
#include <gtest/gtest.h>

#include "app/DisplayName.h"
#include "app/PageOrder.h"
#include "app/StatusTexts.h"
#include "text/TextModel.h"

namespace vell {
namespace {

TEST(DisplayName, UntitledOrTheNameWithoutItsDirectory) {
    EXPECT_EQ(DisplayName(""), "Untitled");
    EXPECT_EQ(DisplayName("/home/u/notes.txt"), "notes.txt");
    EXPECT_EQ(DisplayName("notes.txt"), "notes.txt");
    // "/" has no name part, which gives an empty text rather than "Untitled".
    EXPECT_EQ(DisplayName("/"), "");
}

TEST(PageOrder, ClosingTheFirstPageActivatesTheLastOtherwiseThePreviousOne) {
    EXPECT_EQ(PageToActivateAfterClose(0, 3), 1);  // the last of the two left
    EXPECT_EQ(PageToActivateAfterClose(2, 3), 1);
    EXPECT_EQ(PageToActivateAfterClose(1, 3), 0);
    // Closing the only page leaves none, shown as -1.
    EXPECT_EQ(PageToActivateAfterClose(0, 1), -1);
}

TEST(PageOrder, StepsWrapAroundAtEitherEnd) {
    EXPECT_EQ(AdjacentPage(2, 3, PageStep::Next), 0);
    EXPECT_EQ(AdjacentPage(0, 3, PageStep::Previous), 2);
    EXPECT_EQ(AdjacentPage(1, 3, PageStep::Next), 2);
    // With a single page, stepping in either direction stays on it.
    EXPECT_EQ(AdjacentPage(0, 1, PageStep::Previous), 0);
}

TEST(StatusTexts, PositionSizeModifiedAndMode) {
    TextModel memo;
    StatusTexts empty = MakeStatusTexts(memo, /*insertMode=*/true);
    // The position reads "line : column", both counted from 1.
    EXPECT_EQ(empty.position, "1 : 1");
    EXPECT_EQ(empty.size, "0 b");
    EXPECT_EQ(empty.modified, "");
    EXPECT_EQ(empty.mode, "Insert");

    memo.SetText("ab\r\nc");
    memo.SetSelStart(2);
    EXPECT_EQ(MakeStatusTexts(memo, true).size, "5 b");  // the break counts two

    memo.SetText("first\r\nabcdefgh\r\n");
    memo.SetSelStart(7 + 3);  // line 2, column 4
    memo.SetSelLength(3);
    memo.SetModified(true);
    const StatusTexts selected = MakeStatusTexts(memo, /*insertMode=*/false);
    EXPECT_EQ(selected.position, "2 : 4 : 3");
    EXPECT_EQ(selected.modified, "Modified");
    EXPECT_EQ(selected.mode, "Overwrite");
}

}  // namespace
}  // namespace vell
