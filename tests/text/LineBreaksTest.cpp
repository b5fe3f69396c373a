/*
 * Tests the line-break helpers. Normalizing turns every CR, LF and LF CR into CR LF pairs. The CR
 * LF check accepts only paired breaks, wherever they fall. Splitting treats a final break as
 * ending the last line, not as starting an empty one.
 */
#include <gtest/gtest.h>

#include "text/LineBreaks.h"

namespace vell {
namespace {

TEST(LineBreaks, NormalizeTurnsEveryBreakIntoCrLf) {
    struct Case {
        const char* name;
        std::string in, out;
    };
    // A lone CR or a lone LF each becomes one CR LF. LF followed by CR counts as two breaks, not
    // as one reversed pair.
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

TEST(LineBreaks, CrLfCheckAtEveryOffset) {
    // The check runs on blocks of sixteen bytes: each break form goes on both sides of an
    // edge, and into the bytes left over after the last block.
    for (std::size_t at = 0; at < 40; ++at) {
        // Offsets 0 to 39, in front of a 20-byte tail, put each break before, across and after the
        // 16-byte block edges at 16 and 32.
        SCOPED_TRACE(at);
        std::string text(20, 'x');
        EXPECT_TRUE(HasOnlyCrLfBreaks(text.substr(0, at) + "\r\n" + text));
        EXPECT_FALSE(HasOnlyCrLfBreaks(text.substr(0, at) + "\r" + text));
        EXPECT_FALSE(HasOnlyCrLfBreaks(text.substr(0, at) + "\n" + text));
        EXPECT_FALSE(HasOnlyCrLfBreaks(text.substr(0, at) + "\n\r" + text));
        EXPECT_FALSE(HasOnlyCrLfBreaks(text.substr(0, at) + "\r\r\n" + text));
        EXPECT_FALSE(HasOnlyCrLfBreaks(text.substr(0, at) + "\r"));
        EXPECT_TRUE(HasOnlyCrLfBreaks(text.substr(0, at) + "\r\n\r\n"));
    }
}

TEST(LineBreaks, FinalBreakStartsNoLine) {
    using V = std::vector<std::string_view>;
    // An empty text has no lines, while a lone CR LF is one empty line. In the mixed case, CR, LF
    // and CR LF each end one line.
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
