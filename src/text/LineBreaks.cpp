#include "text/LineBreaks.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vell {

bool HasOnlyCrLfBreaks(std::string_view text) {
    const char* p = text.data();
    const std::size_t size = text.size();
    std::size_t i = 0;
    bool pendingCr = false;
#if defined(__SSE2__)
    // Sixteen bytes at a time: every LF must sit one byte after a CR and every CR one byte
    // before an LF, so the LF bits are the CR bits moved up by one, the last byte's CR
    // carried into the next block. Every text write checks this; with lines of some
    // dozens of bytes, two memchr calls per line cost three times as much.
    const __m128i crs = _mm_set1_epi8('\r');
    const __m128i lfs = _mm_set1_epi8('\n');
    unsigned carry = 0;
    for (; i + 16 <= size; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const auto cr = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, crs)));
        const auto lf = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, lfs)));
        if (lf != (((cr << 1) | carry) & 0xFFFFu))
            return false;
        carry = cr >> 15;
    }
    pendingCr = carry != 0;
#endif
    for (; i < size; ++i) {
        const char c = p[i];
        if (pendingCr != (c == '\n'))
            return false;
        pendingCr = c == '\r';
    }
    return !pendingCr;
}

std::string NormalizeLineBreaks(std::string_view text) {
    if (HasOnlyCrLfBreaks(text))
        return std::string(text);
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out += "\r\n";
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(text.substr(start, i - start));
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const auto& line : lines)
        size += line.size() + 2;
    std::string out;
    out.reserve(size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += "\r\n";
        out += lines[i];
    }
    return out;
}

}  // namespace vell
