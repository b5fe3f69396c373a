/*
 * Tests the single-byte code page: a lossless round trip of all 256 bytes through UTF-8, single
 * mappings in the range 0x80 to 0x9F, '?' for characters outside it, and its upper and lower case
 * tables.
 */
#include <gtest/gtest.h>

#include "base/CodePage.h"

namespace vell {
namespace {

TEST(CodePage, EveryByteSurvivesUtf8RoundTrip) {
    // All 256 byte values, NUL included, which std::string holds as an ordinary character.
    std::string all;
    for (int i = 0; i < 256; ++i)
        all += static_cast<char>(i);
    EXPECT_EQ(Utf8ToCodePage(CodePageToUtf8(all)), all);
}

TEST(CodePage, MapsTheHighControlsRange) {
    EXPECT_EQ(CodePageToUnicode(0x80), U'\u20AC');
    EXPECT_EQ(CodePageToUnicode(0x9F), U'\u0178');
    EXPECT_EQ(CodePageToUnicode(0x81), U'\u0081');  // undefined bytes keep their value
    EXPECT_EQ(UnicodeToCodePage(U'\u2122'), 0x99);
    EXPECT_EQ(UnicodeToCodePage(U'\u0081'), 0x81);
}

TEST(CodePage, CharactersOutsideBecomeQuestionMarks) {
    EXPECT_EQ(UnicodeToCodePage(U'\u4E2D'), '?');
    // The literal is split so that "b" is not read as part of the preceding hex escape.
    EXPECT_EQ(Utf8ToCodePage("a\xE4\xB8\xAD"
                             "b"),
              "a?b");  // CJK
    EXPECT_EQ(Utf8ToCodePage("a\xF0\x9F\x98\x80"
                             "b"),
              "a?b");                          // emoji
    EXPECT_EQ(Utf8ToCodePage("a\xC3"), "a?");  // cut sequence
    EXPECT_EQ(Utf8ToCodePage("\xFF"
                             "x"),
              "?x");  // not UTF-8 at all
}

TEST(CodePage, CasingFollowsTheCodePage) {
    struct Case {
        unsigned char lower, upper;
    };
    // Each pair is checked in both directions, upper from lower and lower from upper.
    const Case pairs[] = {{'a', 'A'},   {0xE9, 0xC9}, {0x9A, 0x8A}, {0x9C, 0x8C},
                          {0x9E, 0x8E}, {0xFF, 0x9F}, {0xFE, 0xDE}};
    for (const auto& c : pairs) {
        SCOPED_TRACE(static_cast<int>(c.lower));
        EXPECT_EQ(UpperCaseChar(c.lower), c.upper);
        EXPECT_EQ(LowerCaseChar(c.upper), c.lower);
    }
    // Not letters, or no partner inside the code page.
    for (unsigned char c : {0xD7, 0xF7, 0xDF, 0xB5, 0x83, 0x31, 0x5F}) {
        SCOPED_TRACE(static_cast<int>(c));
        EXPECT_EQ(UpperCaseChar(c), c);
        EXPECT_EQ(LowerCaseChar(c), c);
    }
    std::string s =
        "Stra\xDF"
        "e \xE9t\xE9";
    // Bytes with no upper partner in the table stay as they are, while paired ones are converted.
    UpperCaseInPlace(s);
    EXPECT_EQ(s,
              "STRA\xDF"
              "E \xC9T\xC9");
}

}  // namespace
}  // namespace vell
