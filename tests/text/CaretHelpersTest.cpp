#include <gtest/gtest.h>

#include "text/CaretHelpers.h"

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
        EXPECT_EQ(column, c.start);
    }
}

}  // namespace
}  // namespace vell
