/*
 * Converts between single-byte code-page text and QString through the code-page table functions.
 * Decoding turns each byte into one QChar. Counting and encoding walk the UTF-16, joining each
 * surrogate pair into one code point, so a character outside the Basic Multilingual Plane counts
 * once and becomes one byte.
 */
#include "base/qt/CodePageQt.h"

#include "base/CodePage.h"

namespace vell {

QString CodePageToQString(std::string_view bytes) {
    // Sized exactly, with one QChar for each byte.
    QString out(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* dst = out.data();
    for (char c : bytes) {
        *dst++ = QChar(static_cast<char16_t>(CodePageToUnicode(static_cast<unsigned char>(c))));
    }
    return out;
}

std::size_t CountOutsideCodePage(const QString& text, char32_t* first) {
    std::size_t count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t ch = text.at(i).unicode();
        // A surrogate without its partner is taken as its own value.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() &&
            text.at(i + 1).isLowSurrogate()) {
            ch = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        if (!IsInCodePage(ch)) {
            if (count == 0 && first != nullptr)
                *first = ch;
            ++count;
        }
    }
    return count;
}

std::string QStringToCodePage(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t ch = text.at(i).unicode();
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() &&
            text.at(i + 1).isLowSurrogate()) {
            ch = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        // One byte for each character, so a surrogate pair gives a single byte.
        out += static_cast<char>(UnicodeToCodePage(ch));
    }
    return out;
}

}  // namespace vell
