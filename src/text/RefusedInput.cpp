/*
 * Builds the message shown for refused input. A typed character is quoted in UTF-8 with its code
 * point, or given only as the code point when it has no glyph. A paste or drop is reported by how
 * many characters the code page cannot hold.
 */
#include "text/RefusedInput.h"

#include <cstdio>

namespace vell {
namespace {

// Picks the byte count by range: below 0x80 one byte, below 0x800 two, below 0x10000 three, else
// four.
std::string ToUtf8(char32_t ch) {
    std::string out;
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
    return out;
}

std::string CodePoint(char32_t ch) {
    char buffer[16];
    // At least four hex digits, so 0x41 gives "U+0041".
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(ch));
    return buffer;
}

}  // namespace

std::string RefusedInputText(const RefusedInput& refused) {
    if (refused.kind == RefusedInput::Kind::Typed) {
        // A lone surrogate or a control character has no glyph: the code point says it.
        const bool printable =
            refused.first >= 0x20 && (refused.first < 0xD800 || refused.first > 0xDFFF);
        // For 'A' the message starts "A" (U+0041) in quotes, and for a tab just U+0009.
        return (printable ? "\"" + ToUtf8(refused.first) + "\" (" + CodePoint(refused.first) + ")"
                          : CodePoint(refused.first)) +
               " is not in Windows-1252 and was not typed";
    }
    const std::string what = refused.kind == RefusedInput::Kind::Pasted ? "pasted" : "dropped";
    // Singular only for 1: a count of 3 reads "3 characters".
    const std::string count =
        std::to_string(refused.count) + (refused.count == 1 ? " character" : " characters");
    return "Nothing was " + what + ": " + count + " of the " +
           (refused.kind == RefusedInput::Kind::Pasted ? "clipboard text" : "dropped text") +
           " cannot be held in Windows-1252.";
}

}  // namespace vell
