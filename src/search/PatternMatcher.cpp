#include "search/PatternMatcher.h"

#include <cassert>

#include "text/CodePage.h"

namespace vell {

namespace {

FoldTable MakeFold(unsigned char (*map)(unsigned char)) {
    FoldTable table{};
    for (int c = 0; c < 256; ++c)
        table[c] = map(static_cast<unsigned char>(c));
    return table;
}

unsigned char Same(unsigned char c) {
    return c;
}

unsigned char AsciiUpper(unsigned char c) {
    return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

}  // namespace

const FoldTable& IdentityFold() {
    static const FoldTable table = MakeFold(Same);
    return table;
}

const FoldTable& CodePageUpperFold() {
    static const FoldTable table = MakeFold(UpperCaseChar);
    return table;
}

const FoldTable& AsciiUpperFold() {
    static const FoldTable table = MakeFold(AsciiUpper);
    return table;
}

PatternMatcher::PatternMatcher(std::string_view pattern, const FoldTable& fold)
    : pattern_(pattern), fold_(fold), identity_(&fold == &IdentityFold()) {
    assert(!pattern.empty() && "PatternMatcher needs a pattern");
    for (char& c : pattern_)
        c = static_cast<char>(fold_[static_cast<unsigned char>(c)]);
    const std::size_t m = pattern_.size();
    shift_.fill(m);
    // A text byte folds to the same value as each byte that folds like it, so the
    // table is indexed by folded bytes.
    for (std::size_t i = 0; i + 1 < m; ++i)
        shift_[static_cast<unsigned char>(pattern_[i])] = m - 1 - i;
}

std::size_t PatternMatcher::Find(std::string_view text, std::size_t from) const {
    if (identity_)  // the library's memchr-driven search is hard to beat here
        return text.find(pattern_, from);

    const std::size_t m = pattern_.size();
    const std::size_t n = text.size();
    if (from > n || n - from < m)
        return npos;
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    const auto* p = reinterpret_cast<const unsigned char*>(pattern_.data());
    const unsigned char last = p[m - 1];
    for (std::size_t i = from; i + m <= n;) {
        const unsigned char c = fold_[t[i + m - 1]];
        if (c == last) {
            std::size_t j = 0;
            while (j + 1 < m && fold_[t[i + j]] == p[j])
                ++j;
            if (j + 1 == m)
                return i;
        }
        i += shift_[c];
    }
    return npos;
}

}  // namespace vell
