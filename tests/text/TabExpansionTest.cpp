/*
 * Tests ExpandTabsAsSpaces and GenSpace. Each tab pads to the next multiple of the tab size,
 * counted from the text start. GenSpace returns an empty string for zero or negative counts.
 */
#include <gtest/gtest.h>

#include "text/TabExpansion.h"

namespace vell {
namespace {

TEST(TabExpansion, TabsReachTheNextStopFromTheTextStart) {
    struct Case {
        const char* name;
        std::string in;
        int size;
        std::string out;
    };
    // In "ab\tc" with size 4, the tab adds two spaces to reach column 4. Already at a stop, as
    // after "abcd", it adds a full four.
    const Case cases[] = {
        {"leading tab", "\tx", 4, "    x"},
        {"tab after two", "ab\tc", 4, "ab  c"},
        {"tab at a stop", "abcd\te", 4, "abcd    e"},
        {"two tabs", "\t\t", 3, "      "},
        {"size one", "a\tb", 1, "a b"},
        {"size zero counts as one", "a\tb", 0, "a b"},
        {"no tabs", "plain", 8, "plain"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ExpandTabsAsSpaces(c.in, c.size), c.out);
    }
    EXPECT_EQ(GenSpace(3), "   ");
    EXPECT_EQ(GenSpace(0), "");
    EXPECT_EQ(GenSpace(-2), "");
}

}  // namespace
}  // namespace vell
