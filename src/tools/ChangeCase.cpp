#include "tools/ChangeCase.h"

#include <array>

#include "text/CodePage.h"

namespace vell {

namespace {

struct AsciiTables {
    std::array<unsigned char, 256> toggle{};
    std::array<unsigned char, 256> lowerBit{};   // 0x20 for a to z: XOR makes them capitals
    std::array<unsigned char, 256> spaceMask{};  // 0xFF for ASCII white space
    constexpr AsciiTables() {
        for (int i = 0; i < 256; ++i) {
            toggle[i] = static_cast<unsigned char>(i);
            if ((i >= 'a' && i <= 'z') || (i >= 'A' && i <= 'Z'))
                toggle[i] = static_cast<unsigned char>(i ^ 0x20);
            lowerBit[i] = i >= 'a' && i <= 'z' ? 0x20 : 0;
            spaceMask[i] = (i >= 9 && i <= 13) || i == ' ' ? 0xFF : 0;
        }
    }
};
constexpr AsciiTables kAscii;

void ToggleCase(std::string& text) {
    for (char& c : text)
        c = static_cast<char>(kAscii.toggle[static_cast<unsigned char>(c)]);
}

// Only word starts change, and the rest of a word is not lowered: 'hELLO' is 'HELLO'.
// Masks from tables instead of branches keep the loop as fast as the other transforms.
void TitleCase(std::string& text) {
    unsigned char afterSpace = 0xFF;
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        c = static_cast<char>(byte ^ (kAscii.lowerBit[byte] & afterSpace));
        afterSpace = kAscii.spaceMask[byte];
    }
}

}  // namespace

void ChangeCaseInPlace(std::string& text, CaseChange change) {
    switch (change) {
        case CaseChange::Upper:
            UpperCaseInPlace(text);
            break;
        case CaseChange::Lower:
            LowerCaseInPlace(text);
            break;
        case CaseChange::Title:
            TitleCase(text);
            break;
        case CaseChange::Toggle:
            ToggleCase(text);
            break;
    }
}

void ChangeCase(TextControl& memo, CaseChange change) {
    if (memo.SelLength() > 0) {
        std::string text = memo.SelText();
        ChangeCaseInPlace(text, change);
        memo.ReplaceSelection(text);
        return;
    }
    std::string text = memo.Text();
    ChangeCaseInPlace(text, change);
    memo.SetText(text);
    memo.SetModified(true);
}

}  // namespace vell
