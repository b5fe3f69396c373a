#include <gtest/gtest.h>

#include "text/LineBreaks.h"

namespace vell {
namespace {

TEST(LineBreaks, NormalizeTurnsEveryBreakIntoCrLf) {
    struct Case {
        const char* name;
        std::string in, out;
    };
    const Case cases[] = {
        {"empty", "", ""},
        {"crlf kept", "a\r\nb", "a\r\nb"},
        {"lone lf", "a\nb\n", "a\r\nb\r\n"},
        {"lone cr", "a\rb\r", "a\r\nb\r\n"},
        {"lf cr is two breaks", "a\n\rb", "a\r\n\r\nb"},
        {"cr cr lf", "\r\r\n", "\r\n\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NormalizeLineBreaks(c.in), c.out);
        EXPECT_TRUE(HasOnlyCrLfBreaks(NormalizeLineBreaks(c.in)));
    }
    EXPECT_FALSE(HasOnlyCrLfBreaks("a\r"));
    EXPECT_FALSE(HasOnlyCrLfBreaks("a\nb"));
}

TEST(LineBreaks, FinalBreakStartsNoLine) {
    using V = std::vector<std::string_view>;
    EXPECT_EQ(SplitLines(""), V{});
    EXPECT_EQ(SplitLines("a"), V{"a"});
    EXPECT_EQ(SplitLines("a\r\n"), V{"a"});
    EXPECT_EQ(SplitLines("\r\n"), V{""});
    EXPECT_EQ(SplitLines("a\r\n\r\n"), (V{"a", ""}));
    EXPECT_EQ(SplitLines("a\rb\nc\r\nd"), (V{"a", "b", "c", "d"}));
    EXPECT_EQ(JoinLines({"a", "", "b"}), "a\r\n\r\nb");
}

}  // namespace
}  // namespace vell
