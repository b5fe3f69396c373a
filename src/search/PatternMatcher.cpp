/*
 * Builds byte fold tables and a matcher that folds its pattern once, then scans the text through
 * the same table. Find uses a vector scan when SSE2 is compiled in and both the first and the last
 * folded pattern bytes have at most two source forms; otherwise it uses a Horspool scan. Both
 * scans confirm each candidate with MatchesAt. The constructor fills the shift table and the form
 * sets that the scans read. The matcher keeps only a reference to its fold table, so the table
 * must outlive the matcher.
 */
#include "search/PatternMatcher.h"

#include <cassert>

#include "base/CodePage.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vell {

namespace {

// The mapping is tabulated once, so folding a byte later costs a single lookup.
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

/// The bytes that fold to `folded`, when there are at most two.
bool FormsOf(const FoldTable& fold, unsigned char folded, std::array<unsigned char, 2>& forms) {
    int count = 0;
    for (int c = 0; c < 256; ++c) {
        if (fold[c] != folded)
            continue;
        if (count == 2)
            return false;
        forms[count++] = static_cast<unsigned char>(c);
    }
    // A byte with a single form is repeated, so the vector scan can always compare against two
    // values; when no byte folds to `folded`, false is returned.
    if (count == 1)
        forms[1] = forms[0];
    return count > 0;
}

}  // namespace

const FoldTable& IdentityFold() {
    // Each table is built on its first call and then shared by every matcher that uses that fold.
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
    : pattern_(pattern), fold_(fold) {
    assert(!pattern.empty() && "PatternMatcher needs a pattern");
    for (char& c : pattern_)
        c = static_cast<char>(fold_[static_cast<unsigned char>(c)]);
    const std::size_t m = pattern_.size();
    // A byte missing from the pattern's first m - 1 positions shifts by the full length m. Later
    // positions overwrite earlier ones, so each byte shifts by its distance from the rightmost
    // occurrence to the end: "ABAB" gives A→1, B→2, and 4 for every other byte.
    shift_.fill(m);
    // A text byte folds to the same value as each byte that folds like it, so the
    // table is indexed by folded bytes.
    for (std::size_t i = 0; i + 1 < m; ++i)
        shift_[static_cast<unsigned char>(pattern_[i])] = m - 1 - i;
#if defined(__SSE2__)
    // vector_ stays false without SSE2, or when either end byte has more than two forms, and Find
    // then uses Horspool.
    vector_ = FormsOf(fold_, static_cast<unsigned char>(pattern_.front()), firstForms_) &&
              FormsOf(fold_, static_cast<unsigned char>(pattern_.back()), lastForms_);
#endif
}

std::size_t PatternMatcher::Find(std::string_view text, std::size_t from) const {
    const std::size_t m = pattern_.size();
    // This check also rejects a `from` past the end, so both scans may assume at least m bytes
    // from `from`.
    if (from > text.size() || text.size() - from < m)
        return npos;
    return vector_ ? FindVector(text, from) : FindHorspool(text, from);
}

bool PatternMatcher::MatchesAt(const unsigned char* at) const {
    const auto* p = reinterpret_cast<const unsigned char*>(pattern_.data());
    for (std::size_t j = 0; j < pattern_.size(); ++j) {
        // Only the text byte is folded here, because pattern_ was already folded in the
        // constructor; `at` must have m readable bytes.
        if (fold_[at[j]] != p[j])
            return false;
    }
    return true;
}

std::size_t PatternMatcher::FindHorspool(std::string_view text, std::size_t from) const {
    const std::size_t m = pattern_.size();
    const std::size_t n = text.size();
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char last = static_cast<unsigned char>(pattern_.back());
    for (std::size_t i = from; i + m <= n;) {
        // The folded byte under the pattern's last position decides both the quick test and the
        // shift; with "ABAB" and an 'A' there, the window moves by 1.
        const unsigned char c = fold_[t[i + m - 1]];
        if (c == last && MatchesAt(t + i))
            return i;
        i += shift_[c];
    }
    return npos;
}

std::size_t PatternMatcher::FindVector(std::string_view text, std::size_t from) const {
#if defined(__SSE2__)
    const std::size_t m = pattern_.size();
    const std::size_t n = text.size();
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    const auto splat = [](unsigned char c) { return _mm_set1_epi8(static_cast<char>(c)); };
    const __m128i first0 = splat(firstForms_[0]), first1 = splat(firstForms_[1]);
    const __m128i last0 = splat(lastForms_[0]), last1 = splat(lastForms_[1]);
    std::size_t i = from;
    // Each pass tests the 16 start positions i..i+15, loading both the bytes at those starts and
    // the bytes m - 1 further on; the bound keeps the second load inside the text, so with n = 40
    // and m = 5 the loop runs while i + 20 <= 40.
    for (; i + m - 1 + 16 <= n; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i + m - 1));
        const __m128i firstHit = _mm_or_si128(_mm_cmpeq_epi8(a, first0), _mm_cmpeq_epi8(a, first1));
        const __m128i lastHit = _mm_or_si128(_mm_cmpeq_epi8(b, last0), _mm_cmpeq_epi8(b, last1));
        // Bit k is set when position i+k has both a first-byte form and a last-byte form. mask &=
        // mask - 1 clears the lowest bit, so candidates are tried left to right and the first full
        // match is the leftmost.
        for (unsigned mask =
                 static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(firstHit, lastHit)));
             mask != 0; mask &= mask - 1) {
            const std::size_t at = i + static_cast<std::size_t>(__builtin_ctz(mask));
            if (MatchesAt(t + at))
                return at;
        }
    }
    // The fewer than 16 start positions left over are checked one at a time.
    for (; i + m <= n; ++i) {
        if (MatchesAt(t + i))
            return i;
    }
    return npos;
#else
    return FindHorspool(text, from);
#endif
}

}  // namespace vell
