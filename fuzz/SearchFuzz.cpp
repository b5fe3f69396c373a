// Find and replace against naive scans, and the decimal code-list parser against a plain
// reading of its rule and a round trip.

#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "search/AsciiCodes.h"
#include "search/PatternMatcher.h"
#include "search/TextSearch.h"

namespace vell {
namespace {

// Upper and lower forms (also accented ones) so that folds matter, and a few others.
constexpr std::string_view kAlphabet = "aAbB \xE9\xC9\xFF\x9F\xE0";

// Compares pattern with text at offset at, after folding both through the table. The caller
// guarantees that at plus pattern.size() fits in text.
bool SameAt(std::string_view text, std::size_t at, std::string_view pattern,
            const FoldTable& fold) {
    for (std::size_t j = 0; j < pattern.size(); ++j) {
        if (fold[static_cast<unsigned char>(text[at + j])] !=
            fold[static_cast<unsigned char>(pattern[j])])
            return false;
    }
    return true;
}

// start is 1-based, and the result is the 1-based position of the first match lying wholly inside
// the count characters from start, or 0. For "abab" and "ab" from start 2, the stretch is "bab",
// which matches at 1, so 3 is returned. An empty pattern, or a start of 0 or past the end, gives
// 0.
std::size_t NaiveFindFrom(std::string_view text, std::string_view pattern, std::size_t start,
                          std::size_t count, MatchCase matchCase) {
    if (pattern.empty() || start < 1 || start > text.size())
        return 0;
    const std::string_view stretch = text.substr(start - 1, count);
    const FoldTable& fold = matchCase == MatchCase::Yes ? IdentityFold() : CodePageUpperFold();
    for (std::size_t i = 0; i + pattern.size() <= stretch.size(); ++i) {
        if (SameAt(stretch, i, pattern, fold))
            return i + start;
    }
    return 0;
}

// Without case matching, only ASCII a to z are folded here, while NaiveFindFrom uses the code-page
// fold, so replacing is expected to ignore case only for ASCII letters. Matches are taken left to
// right without overlap.
std::string NaiveReplaceAll(std::string_view text, std::string_view pattern,
                            std::string_view replacement, MatchCase matchCase) {
    if (pattern.empty())
        return std::string(text);
    FoldTable ascii{};
    for (int c = 0; c < 256; ++c)
        ascii[c] = static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    FoldTable same{};
    for (int c = 0; c < 256; ++c)
        same[c] = static_cast<unsigned char>(c);
    const FoldTable& fold = matchCase == MatchCase::Yes ? same : ascii;
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (i + pattern.size() <= text.size() && SameAt(text, i, pattern, fold)) {
            out += replacement;
            i += pattern.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

// Every run of digits gives one byte, its value modulo 256, and anything else only separates runs,
// so "65 321" gives two bytes of 65. Runs above INT32_MAX give nothing.
std::string NaiveCodes(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        std::int64_t value = 0;
        bool tooLarge = false;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            value = value * 10 + (text[i] - '0');
            if (value > INT32_MAX) {
                tooLarge = true;
                value = INT32_MAX;  // keeps the product small; the run is skipped anyway
            }
        }
        if (!tooLarge)
            out += static_cast<char>(value & 0xFF);
    }
    return out;
}

}  // namespace
}  // namespace vell

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vell;
    fuzz::Input in(data, size);
    const MatchCase matchCase = in.Bool() ? MatchCase::Yes : MatchCase::No;
    const bool anyByte = in.Bool();
    const auto draw = [&](std::size_t maxLength) {
        return anyByte ? in.Bytes(maxLength) : in.From(kAlphabet, maxLength);
    };
    const std::string pattern = draw(5);
    const std::string replacement = draw(4);
    const std::string text = draw(200);
    // Starts go up to two past the end and counts up to one past it, so out-of-range arguments are
    // checked too.
    const std::size_t start = in.Below(text.size() + 3);
    const std::size_t count = in.Bool() ? std::string::npos : in.Below(text.size() + 2);

    FUZZ_CHECK(FindTextFrom(text, pattern, start, count, matchCase) ==
               NaiveFindFrom(text, pattern, start, count, matchCase));
    // Every start of the text, as Search Again moves on after each match.
    for (std::size_t from = 1; from <= text.size(); ++from) {
        FUZZ_CHECK(FindTextFrom(text, pattern, from, std::string::npos, matchCase) ==
                   NaiveFindFrom(text, pattern, from, std::string::npos, matchCase));
    }
    // Starting from "kept" checks that ReplaceAllInto appends to its output rather than
    // overwriting it.
    std::string out = "kept";
    const std::size_t replaced = ReplaceAllInto(out, text, pattern, replacement, matchCase);
    const std::string expected = NaiveReplaceAll(text, pattern, replacement, matchCase);
    FUZZ_CHECK(out == "kept" + expected);
    FUZZ_CHECK(ReplaceAllIn(text, pattern, replacement, matchCase) == expected);
    if (!pattern.empty()) {
        // Each replacement removes pattern.size() characters and adds replacement.size(). For
        // example, 10 characters with 2 replacements of a 2-character pattern by 3 characters give
        // 10 - 4 + 6 = 12.
        FUZZ_CHECK(expected.size() + replaced * pattern.size() ==
                   text.size() + replaced * replacement.size());
    }

    // The code-list parser: the raw input as a list, and a list written from bytes.
    const std::string codes = in.Rest();
    FUZZ_CHECK(AsciiCodesToText(codes) == NaiveCodes(codes));
    bool digit = false, onlyDigitsAndSpaces = true;
    for (char c : codes) {
        digit = digit || (c >= '0' && c <= '9');
        onlyDigitsAndSpaces = onlyDigitsAndSpaces && ((c >= '0' && c <= '9') || c == ' ');
    }
    // A code list consists of digits and spaces only, with at least one digit.
    FUZZ_CHECK(IsCodeList(codes) == (digit && onlyDigitsAndSpaces));
    std::string list;
    for (unsigned char c : text)
        list += std::to_string(c + 256 * (c % 3)) + (c % 2 ? " " : "  ");
    FUZZ_CHECK(AsciiCodesToText(list) == text);
    // An empty text gives an empty list, which has no digit and so is not a code list.
    FUZZ_CHECK(text.empty() || IsCodeList(list));
    return 0;
}
