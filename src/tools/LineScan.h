#pragma once

#include <cstring>
#include <string_view>

namespace vell {

/// Calls `fn` with every line of `text`, split at CR LF, lone CR and lone LF; a break at
/// the very end starts no further line. One pass, memchr-driven: these loops run over
/// whole documents of a hundred megabytes.
template <class Fn>
void ForEachLine(std::string_view text, Fn&& fn) {
    if (text.empty())
        return;
    const char* p = text.data();
    const char* const end = p + text.size();
    const auto next = [end](const char* from, char c) {
        const void* hit = std::memchr(from, c, static_cast<std::size_t>(end - from));
        return hit ? static_cast<const char*>(hit) : end;
    };
    const char* cr = next(p, '\r');
    const char* lf = next(p, '\n');
    while (p < end) {
        if (cr < p)
            cr = next(p, '\r');
        if (lf < p)
            lf = next(p, '\n');
        const char* brk = cr < lf ? cr : lf;
        fn(std::string_view(p, static_cast<std::size_t>(brk - p)));
        if (brk == end)
            break;
        p = brk + ((*brk == '\r' && brk + 1 < end && brk[1] == '\n') ? 2 : 1);
    }
}

}  // namespace vell
