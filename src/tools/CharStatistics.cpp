/*
 * Counts byte values in a text and formats the nonzero counts as frequency lines. The control
 * overload counts the selection, or the whole text, in 64 KiB pieces read through TextRange. It
 * adds each piece's table into one total before formatting.
 */
#include "tools/CharStatistics.h"

#include <algorithm>
#include <cstdio>

namespace vell {

ByteCounts CountBytes(std::string_view text) {
    // Four tables let runs of one byte value count without waiting on each other.
    std::array<ByteCounts, 4> partial{};
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        ++partial[0][p[i]];
        ++partial[1][p[i + 1]];
        ++partial[2][p[i + 2]];
        ++partial[3][p[i + 3]];
    }
    // The zero to three bytes left after the four-wide loop go to the first table; a 7-byte text
    // counts bytes 4 to 6 there.
    for (; i < n; ++i)
        ++partial[0][p[i]];
    ByteCounts counts{};
    for (std::size_t c = 0; c < counts.size(); ++c)
        counts[c] = partial[0][c] + partial[1][c] + partial[2][c] + partial[3][c];
    return counts;
}

std::vector<std::string> CharFrequencyEntries(const ByteCounts& counts) {
    std::vector<std::string> entries;
    // Starting at 1 leaves NUL out even when it was counted. The 48-byte buffer holds the widest
    // line, since a 64-bit count has at most 20 digits.
    for (int code = 1; code < 256; ++code) {
        if (counts[code] == 0)
            continue;
        const char shown = code < 32 ? ' ' : static_cast<char>(code);
        char buf[48];
        std::snprintf(buf, sizeof buf, "%3d    %c    %llu", code, shown,
                      static_cast<unsigned long long>(counts[code]));
        entries.emplace_back(buf);
    }
    return entries;
}

std::vector<std::string> CharFrequencyEntries(const TextControl& memo) {
    const Selection selection = memo.GetSelection();
    std::size_t start = selection.start;
    std::size_t end = selection.end;
    if (start == end) {
        start = 0;
        end = memo.TextLength();
    }
    // Cache-sized pieces instead of one copy of the whole text: a large page is counted
    // without a second large allocation.
    constexpr std::size_t kPiece = 64 * 1024;
    ByteCounts counts{};
    for (std::size_t pos = start; pos < end; pos += kPiece) {
        // The last piece is clipped to the selection end: start 10 and end 70000 give pieces of
        // 65536 and 4454 bytes.
        const ByteCounts piece = CountBytes(memo.TextRange(pos, std::min(kPiece, end - pos)));
        for (std::size_t c = 0; c < counts.size(); ++c)
            counts[c] += piece[c];
    }
    return CharFrequencyEntries(counts);
}

}  // namespace vell
