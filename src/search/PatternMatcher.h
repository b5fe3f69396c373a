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

/// Finds a fixed pattern under a fold table (Boyer-Moore-Horspool), without copying or
/// converting the text searched.
class PatternMatcher {
public:
    /// `pattern` must not be empty.
    PatternMatcher(std::string_view pattern, const FoldTable& fold);

    /// Index of the first match starting at or after `from`, or npos.
    std::size_t Find(std::string_view text, std::size_t from = 0) const;
    std::size_t Length() const { return pattern_.size(); }

    static constexpr std::size_t npos = std::string_view::npos;

private:
    std::string pattern_;  // folded
    const FoldTable& fold_;
    bool identity_;
    std::array<std::size_t, 256> shift_{};
};

}  // namespace vell
