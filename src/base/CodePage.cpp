/*
 * Converts between the one-byte document code page, Unicode and UTF-8, and changes letter case
 * byte by byte. Bytes 0x80–0x9F go through a 32-entry table indexed by `byte - 0x80`, and every
 * other byte is its own code point. Two 256-entry case tables are built at compile time, and the
 * case functions only look bytes up in them. Utf8ToCodePage decodes UTF-8 by hand and writes '?'
 * for anything it cannot map.
 */
#include "base/CodePage.h"

#include <array>

namespace vell {
namespace {

// Entry i is the character for byte 0x80 + i; every entry is below 0x10000.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

struct CaseTables {
    std::array<unsigned char, 256> upper{};
    std::array<unsigned char, 256> lower{};
    constexpr CaseTables() {
        for (int i = 0; i < 256; ++i) {
            // Every byte starts as its own upper and lower case, so digits, punctuation and
            // unpaired bytes stay unchanged.
            upper[i] = lower[i] = static_cast<unsigned char>(i);
        }
        auto pair = [this](int up, int low) {
            upper[low] = static_cast<unsigned char>(up);
            lower[up] = static_cast<unsigned char>(low);
        };
        for (int c = 'A'; c <= 'Z'; ++c)
            pair(c, c + 32);
        // Latin-1 letters sit 32 apart, for example 0xC9 pairs with 0xE9; the loop stops at 0xDE,
        // so 0xDF keeps only itself.
        for (int c = 0xC0; c <= 0xDE; ++c) {
            if (c != 0xD7)
                pair(c, c + 32);  // × and ÷ are not letters
        }
        pair(0x8A, 0x9A);  // Š š
        pair(0x8C, 0x9C);  // Œ œ
        pair(0x8E, 0x9E);  // Ž ž
        pair(0x9F, 0xFF);  // Ÿ ÿ
    }
};
constexpr CaseTables kCase;

void AppendUtf8(std::string& out, char32_t ch) {
    // Only one- to three-byte forms are needed, because every value the code page yields is below
    // 0x10000.
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

}  // namespace

char32_t CodePageToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0)
        return kHighControls[byte - 0x80];
    return byte;
}

unsigned char UnicodeToCodePage(char32_t ch) {
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return static_cast<unsigned char>(ch);
    // The linear search over 32 entries makes each mapped byte round-trip, including the undefined
    // bytes kept as C1 controls.
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == ch)
            return static_cast<unsigned char>(0x80 + i);
    }
    return '?';
}

bool IsInCodePage(char32_t ch) {
    // A '?' input is caught by the first test, so a '?' from the lookup can only mean a miss.
    return ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF) || UnicodeToCodePage(ch) != '?';
}

std::string CodePageToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        AppendUtf8(out, CodePageToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToCodePage(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int extra = lead < 0x80    ? 0
                          : lead >= 0xF0 ? 3
                          : lead >= 0xE0 ? 2
                          : lead >= 0xC0 ? 1
                                         : -1;
        // A stray continuation byte, or a lead byte whose sequence runs past the end, becomes one
        // '?', and the scan moves on by a single byte.
        if (extra < 0 || i + extra >= utf8.size()) {
            if (extra != 0) {
                out += '?';
                ++i;
                continue;
            }
        }
        // The mask keeps the lead byte's payload bits. For "é" (C3 A9), extra is 1, the mask is
        // 0x1F and ch starts at 3. It then becomes 3 << 6 | 0x29 = 0xE9, which is written as byte
        // 0xE9.
        char32_t ch = extra == 0 ? lead : lead & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            ch = (ch << 6) | (next & 0x3F);
        }
        if (!ok) {
            out += '?';
            ++i;
            continue;
        }
        out += static_cast<char>(UnicodeToCodePage(ch));
        i += extra + 1;
    }
    return out;
}

unsigned char UpperCaseChar(unsigned char byte) {
    return kCase.upper[byte];
}
unsigned char LowerCaseChar(unsigned char byte) {
    return kCase.lower[byte];
}

void UpperCaseInPlace(std::string& text) {
    for (char& c : text)
        c = static_cast<char>(kCase.upper[static_cast<unsigned char>(c)]);
}

void LowerCaseInPlace(std::string& text) {
    for (char& c : text)
        c = static_cast<char>(kCase.lower[static_cast<unsigned char>(c)]);
}

}  // namespace vell
