/*
 * Table-driven checks of the search helpers and their edge cases. FindTextFrom takes a 1-based
 * start and a stretch length and returns a 1-based position or 0, while FindInControl returns a
 * 0-based optional. ReplaceAllIn and ReplaceAllInto replace from left to right, PatternMatcher is
 * compared with a brute-force scan under several fold tables, and AsciiCodesToText and IsCodeList
 * cover typed code lists. The rows also fix that FindTextFrom folds the accented letters in its
 * table, while ReplaceAllIn folds only ASCII.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "FakeTextControl.h"
#include "search/AsciiCodes.h"
#include "search/ControlSearch.h"
#include "search/PatternMatcher.h"
#include "search/TextSearch.h"

namespace vell {
namespace {

TEST(FindTextFrom, FindsWithinTheStretch) {
    // start is 1-based and count is the length of the stretch, and expected is a 1-based position
    // or 0 for none. In 'xxabab' the first 'ab' is at index 2, hence 3; from 4 with count 3 the
    // stretch is 'bab', giving 5.
    struct Row {
        const char* name;
        std::string text, pattern;
        std::size_t start, count;
        MatchCase matchCase;
        std::size_t expected;
    };
    // With start 1 and count 3 the stretch is 'xxa', so the 'ab' at 3 and 4 runs past its end and
    // that row expects 0.
    const Row rows[] = {
        {"first of two", "xxabab", "ab", 1, 6, MatchCase::No, 3},
        {"after the first", "xxabab", "ab", 4, 3, MatchCase::No, 5},
        {"none left", "xxabab", "ab", 6, 1, MatchCase::No, 0},
        {"match must fit the stretch", "xxabab", "ab", 1, 3, MatchCase::No, 0},
        {"empty pattern", "abc", "", 1, 3, MatchCase::No, 0},
        {"start past the end", "abc", "c", 4, 1, MatchCase::No, 0},
        {"case folded", "Hello World", "WORLD", 1, 11, MatchCase::No, 7},
        {"case kept", "Hello World", "WORLD", 1, 11, MatchCase::Yes, 0},
        {"accented letters fold", "caf\xC9", "caf\xE9", 1, 4, MatchCase::No, 1},
        {"accented letters kept", "caf\xC9", "caf\xE9", 1, 4, MatchCase::Yes, 0},
        {"y diaeresis folds to 0x9F", "\x9F", "\xFF", 1, 1, MatchCase::No, 1},
        {"NUL is a character", std::string("a\0b", 3), std::string("\0b", 2), 1, 3, MatchCase::Yes,
         2},
        {"pattern longer than text", "ab", "abc", 1, 2, MatchCase::No, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FindTextFrom(row.text, row.pattern, row.start, row.count, row.matchCase),
                  row.expected);
    }
}

TEST(ReplaceAllIn, ScansLeftToRightWithoutRescanning) {
    struct Row {
        const char* name;
        std::string text, pattern, replacement;
        MatchCase matchCase;
        std::string expected;
    };
    // Scanning resumes after each inserted replacement, so 'aaa' with a to aa gives six a's
    // instead of looping. 'aaaaa' with aa to b takes pairs from the left, leaving the last a.
    const Row rows[] = {
        {"a to aa is not rescanned", "aaa", "a", "aa", MatchCase::Yes, "aaaaaa"},
        {"matches do not overlap", "aaaa", "aa", "b", MatchCase::Yes, "bb"},
        {"odd tail stays", "aaaaa", "aa", "b", MatchCase::Yes, "bba"},
        {"empty pattern keeps text", "abc", "", "x", MatchCase::No, "abc"},
        {"empty replacement deletes", "a-b-c", "-", "", MatchCase::Yes, "abc"},
        {"ASCII folds", "The THE the", "the", "X", MatchCase::No, "X X X"},
        {"case kept", "The THE the", "the", "X", MatchCase::Yes, "The THE X"},
        {"accented letters do not fold", "caf\xC9 caf\xE9", "caf\xE9", "X", MatchCase::No,
         "caf\xC9 X"},
        {"partial match at the end", "abab", "abc", "X", MatchCase::No, "abab"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ReplaceAllIn(row.text, row.pattern, row.replacement, row.matchCase),
                  row.expected);
    }
}

TEST(ReplaceAllInto, CountsReplacements) {
    // The result is appended after what out already holds, and the return value counts the
    // replacements, one per 'b'.
    std::string out = "kept:";
    EXPECT_EQ(ReplaceAllInto(out, "abcabc", "b", "", MatchCase::Yes), 2u);
    EXPECT_EQ(out, "kept:acac");
}

// Compare the matcher with a plain scan over many small texts from a tiny alphabet, where
// near-matches are everywhere. A fold with three forms of a byte takes the portable path.
TEST(PatternMatcher, AgreesWithAPlainScan) {
    // Starts from the identity and sends 'b' and byte 0xE9 to 'a', so three bytes share one folded
    // value.
    FoldTable threeForms = IdentityFold();
    threeForms['b'] = threeForms[0xE9] = 'a';
    std::mt19937 rng(7);
    const std::string alphabet = "aAb\xE9\xC9";
    auto randomText = [&](std::size_t n) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i)
            s += alphabet[rng() % alphabet.size()];
        return s;
    };
    for (const FoldTable* fold : std::initializer_list<const FoldTable*>{
             &IdentityFold(), &CodePageUpperFold(), &AsciiUpperFold(), &threeForms}) {
        for (int round = 0; round < 3000; ++round) {
            const std::string text = randomText(rng() % 70);
            const std::string pattern = randomText(1 + rng() % 4);
            const std::size_t from = rng() % (text.size() + 1);
            std::size_t expected = std::string::npos;
            // The reference scan compares folded bytes at each start from `from`. Each byte is
            // cast to unsigned char so that bytes at or above 0x80 index the table correctly where
            // char is signed; npos stays if nothing fits.
            for (std::size_t i = from; i + pattern.size() <= text.size(); ++i) {
                std::size_t j = 0;
                while (j < pattern.size() && (*fold)[static_cast<unsigned char>(text[i + j])] ==
                                                 (*fold)[static_cast<unsigned char>(pattern[j])])
                    ++j;
                if (j == pattern.size()) {
                    expected = i;
                    break;
                }
            }
            ASSERT_EQ(PatternMatcher(pattern, *fold).Find(text, from), expected)
                << "text '" << text << "' pattern '" << pattern << "' from " << from;
        }
    }
}

TEST(FindInControl, FindsMatchesAcrossChunkBoundaries) {
    // From 0, chunks of 64 KiB, 128 KiB, 256 KiB ... overlap by the pattern length - 1.
    const std::string needle = "needle";
    // With a 6-byte needle the overlap is 5: b1 = 65536, b2 = 65536 - 5 + 131072 = 196603 and b3 =
    // 196603 - 5 + 262144 = 458742, the ends of the first three chunks.
    const std::size_t overlap = needle.size() - 1;
    const std::size_t b1 = 64 * 1024;
    const std::size_t b2 = b1 - overlap + 128 * 1024;
    const std::size_t b3 = b2 - overlap + 256 * 1024;
    const std::string hay(b3 + 1000, '.');
    for (const std::size_t boundary : {b1, b2, b3}) {
        // Starting 1 to 5 bytes before a boundary, the uppercase copy straddles it, so only the
        // overlap lets a chunked scan see it whole. The case-sensitive search must then find
        // nothing.
        for (std::size_t before = 1; before < needle.size(); ++before) {
            SCOPED_TRACE(testing::Message() << "boundary " << boundary << " - " << before);
            std::string text = hay;
            text.replace(boundary - before, needle.size(), "NEEDLE");
            test::FakeTextControl control(text);
            EXPECT_EQ(FindInControl(control, needle, 0, MatchCase::No), boundary - before);
            EXPECT_EQ(FindInControl(control, needle, 0, MatchCase::Yes), std::nullopt);
        }
    }
    std::string text = hay;
    text.replace(text.size() - needle.size(), needle.size(), needle);
    test::FakeTextControl control(text);
    EXPECT_EQ(FindInControl(control, needle, 10, MatchCase::Yes), text.size() - needle.size());
    // From size - 5 only five bytes remain, too few for the six-byte needle.
    EXPECT_EQ(FindInControl(control, needle, text.size() - 5, MatchCase::Yes), std::nullopt);
    EXPECT_EQ(FindInControl(control, "", 0, MatchCase::Yes), std::nullopt);
}

TEST(AsciiCodesToText, ConvertsRunsOfDigits) {
    struct Row {
        const char* name;
        std::string codes;
        std::string expected;
    };
    // Each run of digits yields one byte from its low eight bits: 321 - 256 = 65, and 2147483647
    // ends in 0xFF. A run above 2147483647 is dropped rather than wrapped, so the overflow row
    // keeps only 66.
    const Row rows[] = {
        {"spaces", "65 66 67", "ABC"},
        {"any non-digit separates", "72,105;;33", "Hi!"},
        {"low eight bits", "321", "A"},
        {"zero is NUL", "0 65", std::string("\0A", 2)},
        {"leading zeros", "00065", "A"},
        {"largest 32-bit value kept", "2147483647", "\xFF"},
        {"overflow skipped", "2147483648 66 99999999999", "B"},
        {"all overflow gives nothing", "99999999999", ""},
        {"no digits", " - ", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(AsciiCodesToText(row.codes), row.expected);
    }
}

TEST(IsCodeList, NeedsDigitsAndOnlySpacesBesides) {
    // IsCodeList is stricter than AsciiCodesToText: only spaces may separate, so the comma and tab
    // rows fail, and at least one digit is needed. Range is not checked, so the overflowing run
    // passes.
    EXPECT_TRUE(IsCodeList("72 105"));
    EXPECT_TRUE(IsCodeList(" 7 "));
    EXPECT_TRUE(IsCodeList("99999999999"));
    EXPECT_FALSE(IsCodeList(""));
    EXPECT_FALSE(IsCodeList(" "));
    EXPECT_FALSE(IsCodeList("72,105"));
    EXPECT_FALSE(IsCodeList("72\t105"));
    EXPECT_FALSE(IsCodeList("\xB2"));  // superscript two is no digit
}

}  // namespace
}  // namespace vell
