#include "text/SystemText.h"

#include <array>

#include "base/CodePage.h"

namespace vell {
namespace {

std::array<char16_t, 256> MakeUnitTable() {
    std::array<char16_t, 256> table{};
    for (int i = 0; i < 256; ++i)
        table[i] = static_cast<char16_t>(CodePageToUnicode(static_cast<unsigned char>(i)));
    return table;
}

}  // namespace

std::size_t CodePageToSystemText(std::string_view text, char16_t* out) {
    // Every code-page character is a single UTF-16 unit, so a table lookup per byte
    // suffices; breaks are folded as they pass, never by moving what follows.
    static const std::array<char16_t, 256> kUnits = MakeUnitTable();
    const char* src = text.data();
    const std::size_t size = text.size();
    char16_t* dst = out;
    for (std::size_t i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(src[i]);
        if (byte == '\r') {
            if (i + 1 < size && src[i + 1] == '\n')
                ++i;
            *dst++ = u'\n';
        } else {
            *dst++ = kUnits[byte];
        }
    }
    return static_cast<std::size_t>(dst - out);
}

std::u16string CodePageToSystemText(std::string_view text) {
    std::u16string out(text.size(), u'\0');
    out.resize(CodePageToSystemText(text, out.data()));
    return out;
}

}  // namespace vell
