#include "tools/ChangeCase.h"

#include <array>

#include "base/CodePage.h"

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
// `afterSpace` carries over from one piece of a text to the next.
void TitleCase(std::string& text, unsigned char& afterSpace) {
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        c = static_cast<char>(byte ^ (kAscii.lowerBit[byte] & afterSpace));
        afterSpace = kAscii.spaceMask[byte];
    }
}

/// Changes a text piece by piece, in order.
class CaseChanger {
public:
    explicit CaseChanger(CaseChange change) : change_(change) {}
    void Apply(std::string& piece) {
        switch (change_) {
            case CaseChange::Upper:
                UpperCaseInPlace(piece);
                break;
            case CaseChange::Lower:
                LowerCaseInPlace(piece);
                break;
            case CaseChange::Title:
                TitleCase(piece, afterSpace_);
                break;
            case CaseChange::Toggle:
                ToggleCase(piece);
                break;
        }
    }

private:
    CaseChange change_;
    unsigned char afterSpace_ = 0xFF;  // the text's first character starts a word
};

}  // namespace

void ChangeCaseInPlace(std::string& text, CaseChange change) {
    CaseChanger(change).Apply(text);
}

void ChangeCase(TextControl& memo, CaseChange change) {
    if (memo.SelLength() > 0) {
        std::string text = memo.SelText();
        ChangeCaseInPlace(text, change);
        memo.ReplaceSelection(text);
        return;
    }
    // One pass: each cache-sized piece is changed while it is fresh, then appended.
    constexpr std::size_t kPiece = 64 * 1024;
    const std::size_t length = memo.TextLength();
    std::string text;
    text.reserve(length);
    CaseChanger changer(change);
    for (std::size_t pos = 0; pos < length; pos += kPiece) {
        std::string piece = memo.TextRange(pos, kPiece);
        changer.Apply(piece);
        text += piece;
    }
    memo.ChangeText(text);
    memo.SetModified(true);
}

}  // namespace vell
