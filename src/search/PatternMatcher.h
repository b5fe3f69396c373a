#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace vell {

/// A byte-to-byte mapping applied to both sides before comparing.
using FoldTable = std::array<unsigned char, 256>;

const FoldTable& IdentityFold();
/// Upper case through the code page (accented letters included).
const FoldTable& CodePageUpperFold();
/// Only a-z become A-Z.
const FoldTable& AsciiUpperFold();

/// Finds a fixed pattern under a fold table without copying or converting the text.
///
/// Where SSE2 is there (every x86-64), 16 positions at a time are tested for the first
/// and the last pattern byte in each of their case forms, and only those candidates are
/// compared in full. Elsewhere, and for folds with more than two forms of a byte,
/// Boyer-Moore-Horspool over folded bytes.
class PatternMatcher {
public:
    /// `pattern` must not be empty.
    PatternMatcher(std::string_view pattern, const FoldTable& fold);

    /// Index of the first match starting at or after `from`, or npos.
    std::size_t Find(std::string_view text, std::size_t from = 0) const;
    std::size_t Length() const { return pattern_.size(); }

    static constexpr std::size_t npos = std::string_view::npos;

private:
    std::size_t FindHorspool(std::string_view text, std::size_t from) const;
    std::size_t FindVector(std::string_view text, std::size_t from) const;
    bool MatchesAt(const unsigned char* at) const;

    std::string pattern_;  // folded
    const FoldTable& fold_;
    std::array<std::size_t, 256> shift_{};
    // The bytes that fold to the first and to the last pattern byte (a byte repeated
    // when it has one form only).
    std::array<unsigned char, 2> firstForms_{};
    std::array<unsigned char, 2> lastForms_{};
    bool vector_ = false;
};

}  // namespace vell
