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

namespace {

// The index of the first CR or LF at or after `from`, or `size`.
std::size_t NextBreakByte(const char* p, std::size_t size, std::size_t from) {
    std::size_t i = from;
#if defined(__SSE2__)
    const __m128i crs = _mm_set1_epi8('\r');
    const __m128i lfs = _mm_set1_epi8('\n');
    for (; i + 16 <= size; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi8(block, crs), _mm_cmpeq_epi8(block, lfs))));
        if (mask != 0)
            return i + static_cast<std::size_t>(__builtin_ctz(mask));
    }
#endif
    for (; i < size; ++i) {
        if (p[i] == '\r' || p[i] == '\n')
            return i;
    }
    return size;
}

}  // namespace

void AppendNormalizedLineBreaks(std::string_view text, std::string& out) {
    if (HasOnlyCrLfBreaks(text)) {
        out.append(text);
        return;
    }
    // Whole runs between breaks at a time: a file with LF or CR ends costs little more
    // to load than one with CR LF.
    out.reserve(out.size() + text.size() + text.size() / 16);
    const char* p = text.data();
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        std::size_t at = NextBreakByte(p, size, i);
        out.append(p + i, at - i);
        if (at == size)
            break;
        at += (p[at] == '\r' && at + 1 < size && p[at + 1] == '\n') ? 2 : 1;
        out.append("\r\n", 2);
        i = at;
    }
}

std::string NormalizeLineBreaks(std::string_view text) {
    std::string out;
    AppendNormalizedLineBreaks(text, out);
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
