#include "tools/ChangeCase.h"

#include <array>

#include "text/CodePage.h"

namespace vell {

namespace {

constexpr bool IsAsciiSpace(unsigned char c) {
    return (c >= 9 && c <= 13) || c == ' ';
}

constexpr std::array<unsigned char, 256> kToggle = [] {
    std::array<unsigned char, 256> table{};
    for (int i = 0; i < 256; ++i) {
        table[i] = static_cast<unsigned char>(i);
        if ((i >= 'a' && i <= 'z') || (i >= 'A' && i <= 'Z'))
            table[i] = static_cast<unsigned char>(i ^ 0x20);
    }
    return table;
}();

void ToggleCase(std::string& text) {
    for (char& c : text)
        c = static_cast<char>(kToggle[static_cast<unsigned char>(c)]);
}

// Only word starts change, and the rest of a word is not lowered: 'hELLO' is 'HELLO'.
void TitleCase(std::string& text) {
    bool afterSpace = true;
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (afterSpace && byte >= 'a' && byte <= 'z')
            c = static_cast<char>(byte - 32);
        afterSpace = IsAsciiSpace(byte);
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
