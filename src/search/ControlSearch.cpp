/*
 * Searches a text control without copying all of its text. Each try copies a range starting at 64
 * KiB, or twice the pattern length if that is larger. After each miss the chunk doubles, up to 1
 * MiB or twice the pattern.
 */
#include "search/ControlSearch.h"

#include <algorithm>
#include <string>

#include "search/PatternMatcher.h"
#include "text/TextControl.h"

namespace vell {

namespace {

constexpr std::size_t kFirstChunk = 64 * 1024;
constexpr std::size_t kLargestChunk = 1024 * 1024;

}  // namespace

std::optional<std::size_t> FindInControl(const TextControl& control, std::string_view pattern,
                                         std::size_t from, MatchCase matchCase) {
    const std::size_t length = control.TextLength();
    const std::size_t m = pattern.size();
    if (m == 0 || from >= length || length - from < m)
        return std::nullopt;

    const PatternMatcher matcher(
        pattern, matchCase == MatchCase::Yes ? IdentityFold() : CodePageUpperFold());
    std::size_t chunk = std::max(kFirstChunk, 2 * m);
    for (std::size_t pos = from;;) {
        const std::size_t take = std::min(chunk, length - pos);
        const std::string part = control.TextRange(pos, take);
        // hit is relative to the copied part, so pos is added back to make it an index into the
        // whole text.
        const std::size_t hit = matcher.Find(part);
        if (hit != PatternMatcher::npos)
            return pos + hit;
        if (pos + take >= length)
            return std::nullopt;
        // take >= 2m, so the overlap always leaves progress.
        pos += take - (m - 1);
        chunk = std::min(chunk * 2, std::max(kLargestChunk, 2 * m));
    }
}

}  // namespace vell
