#include <gtest/gtest.h>

#include "base/CodePage.h"
#include "text/SystemText.h"

namespace vell {
namespace {

TEST(SystemText, EveryByteIsItsCodePageCharacter) {
    for (int b = 0; b < 256; ++b) {
        if (b == '\r' || b == '\n')
            continue;
        SCOPED_TRACE(b);
        const std::string in(1, static_cast<char>(b));
        EXPECT_EQ(CodePageToSystemText(in),
                  std::u16string(1, static_cast<char16_t>(CodePageToUnicode(b))));
    }
    // A few the table must not get wrong: undefined bytes stay C1 controls.
    EXPECT_EQ(CodePageToSystemText("\x80\x81\x9F\xFF"), u"\u20AC\u0081\u0178\u00FF");
}

TEST(SystemText, EveryBreakBecomesOneLf) {
    struct Case {
        const char* name;
        std::string in;
        std::u16string out;
    };
    const Case cases[] = {
        {"empty", "", u""},
        {"crlf", "a\r\nb\r\n", u"a\nb\n"},
        {"lone lf", "a\nb", u"a\nb"},
        {"lone cr", "a\rb\r", u"a\nb\n"},
        {"cr cr lf", "\r\r\n", u"\n\n"},
        {"lf cr is two breaks", "\n\r", u"\n\n"},
        {"only crlf", "\r\n", u"\n"},
        {"break beside an upper byte", "\xE9\r\n\x80", u"\u00E9\n\u20AC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CodePageToSystemText(c.in), c.out);
    }
}

TEST(SystemText, WritesOnlyWhatItCounts) {
    // The caller sizes the buffer by the input; the tail past the count is untouched.
    char16_t buffer[6] = {u'x', u'x', u'x', u'x', u'x', u'x'};
    EXPECT_EQ(CodePageToSystemText("a\r\nb\r\n", buffer), 4u);
    EXPECT_EQ(std::u16string(buffer, 6), u"a\nb\nxx");
}

}  // namespace
}  // namespace vell
