/*
 * Turns lists of decimal character codes into bytes and checks whether a text has the form of such
 * a list; both treat only '0'-'9' as digits.
 */
#include "search/AsciiCodes.h"

#include <charconv>
#include <cstdint>

namespace vell {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string AsciiCodesToText(std::string_view text) {
    std::string out;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end) {
        if (!IsDigit(*p)) {
            ++p;
            continue;
        }
        const char* runEnd = p;
        while (runEnd != end && IsDigit(*runEnd))
            ++runEnd;
        std::int32_t value = 0;
        // The run holds only digits, so from_chars can fail here only on overflow: "4294967296" is
        // dropped, while "321" keeps 321 & 0xFF = 65.
        if (std::from_chars(p, runEnd, value).ec == std::errc{})
            out.push_back(static_cast<char>(value & 0xFF));
        p = runEnd;
    }
    return out;
}

bool IsCodeList(std::string_view text) {
    bool anyDigit = false;
    for (const char c : text) {
        if (IsDigit(c))
            anyDigit = true;
        else if (c != ' ')
            return false;
    }
    // An empty text, or one made only of spaces, is not a code list.
    return anyDigit;
}

}  // namespace vell
