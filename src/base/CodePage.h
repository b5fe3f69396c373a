#pragma once

#include <string>
#include <string_view>

namespace vell {

// The document code page is Windows-1252: one byte is one character. The five bytes the
// code page leaves undefined map to the C1 control of the same value, so that every byte
// survives a round trip through Unicode.

char32_t CodePageToUnicode(unsigned char byte);
/// The byte for a Unicode character, or '?' when the code page has none.
unsigned char UnicodeToCodePage(char32_t ch);
/// Whether the code page has a byte for the character.
bool IsInCodePage(char32_t ch);

std::string CodePageToUtf8(std::string_view text);
/// Characters outside the code page become '?'; malformed UTF-8 bytes too.
std::string Utf8ToCodePage(std::string_view utf8);

unsigned char UpperCaseChar(unsigned char byte);
unsigned char LowerCaseChar(unsigned char byte);
void UpperCaseInPlace(std::string& text);
void LowerCaseInPlace(std::string& text);

}  // namespace vell
