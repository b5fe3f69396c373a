/*
 * Wraps PatternMatcher to find a pattern at a 1-based position within a stretch of text, and to
 * build a copy of a text with every occurrence replaced.
 */
#include "search/TextSearch.h"

#include "search/PatternMatcher.h"

namespace vell {

std::size_t FindTextFrom(std::string_view text, std::string_view pattern, std::size_t start,
                         std::size_t count, MatchCase matchCase) {
    if (pattern.empty() || start < 1 || start > text.size())
        return 0;
    // substr clamps count to the end of the text, so a 10-byte text with start 8 and count 100
    // searches the 0-based bytes 7..9; a match at stretch index 2 is then returned as 2 + 8 = 10.
    const std::string_view stretch = text.substr(start - 1, count);
    const PatternMatcher matcher(
        pattern, matchCase == MatchCase::Yes ? IdentityFold() : CodePageUpperFold());
    const std::size_t found = matcher.Find(stretch);
    return found == PatternMatcher::npos ? 0 : found + start;
}

std::size_t ReplaceAllInto(std::string& out, std::string_view text, std::string_view pattern,
                           std::string_view replacement, MatchCase matchCase) {
    if (pattern.empty()) {
        out.append(text);
        return 0;
    }
    const PatternMatcher matcher(pattern,
                                 matchCase == MatchCase::Yes ? IdentityFold() : AsciiUpperFold());
    std::size_t count = 0;
    std::size_t copied = 0;
    // Each later search resumes at `copied`, the end of the last match, so matches never overlap:
    // in "aaa", the pattern "aa" is replaced once.
    for (std::size_t hit = matcher.Find(text); hit != PatternMatcher::npos;
         hit = matcher.Find(text, copied)) {
        // Room is reserved once, at the first hit; a text with no match is appended only once, at
        // the end.
        if (count == 0)
            out.reserve(out.size() + text.size());
        out.append(text.substr(copied, hit - copied));
        out.append(replacement);
        copied = hit + pattern.size();
        ++count;
    }
    // The tail after the last match, or the whole text when nothing matched.
    out.append(text.substr(copied));
    return count;
}

std::string ReplaceAllIn(std::string_view text, std::string_view pattern,
                         std::string_view replacement, MatchCase matchCase) {
    std::string out;
    // Starting from an empty string makes the result exactly the rebuilt text, and the replacement
    // count is discarded.
    ReplaceAllInto(out, text, pattern, replacement, matchCase);
    return out;
}

}  // namespace vell
