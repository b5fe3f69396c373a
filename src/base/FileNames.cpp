/*
 * Works on file names as raw bytes with '/' separators: it splits off folder, name and extension,
 * derives backup and default names, and encodes names for a UTF-8-only store. ExtensionStart is
 * shared by every extension rule, so a leading dot in the last component never counts as one.
 * FileNameToStoredText and StoredTextToFileName are inverses, tied together by the ":hex:" prefix.
 */
#include "base/FileNames.h"

#include <algorithm>

namespace vell {

namespace {

std::size_t ComponentStart(std::string_view name) {
    const auto slash = name.rfind('/');
    return slash == std::string_view::npos ? 0 : slash + 1;
}

std::size_t ExtensionStart(std::string_view name) {
    // A leading dot marks a hidden file; it starts no extension.
    const auto dot = name.rfind('.');
    // A dot at the component's start or in a folder gives no extension: "dir/.bashrc" has its dot
    // at 4 and its component start at 4, and "a.b/c" has its dot before the component.
    if (dot == std::string_view::npos || dot <= ComponentStart(name))
        return name.size();
    return dot;
}

char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string FileExtension(std::string_view name) {
    return std::string(name.substr(ExtensionStart(name)));
}

std::string ExtractFileName(std::string_view name) {
    return std::string(name.substr(ComponentStart(name)));
}

std::string ExtractFileDir(std::string_view name) {
    const auto slash = name.rfind('/');
    if (slash == std::string_view::npos)
        return {};
    // A name directly under the root, such as "/etc", keeps "/" rather than an empty folder.
    if (slash == 0)
        return "/";
    return std::string(name.substr(0, slash));
}

std::string BackupFileName(std::string_view name) {
    // "notes.txt" becomes "notes.BAK", and "notes" becomes "notes.BAK" too.
    return std::string(name.substr(0, ExtensionStart(name))) + ".BAK";
}

std::string WithDefaultExtension(std::string_view name) {
    std::string result(name);
    if (ExtensionStart(name) == name.size())
        result += ".txt";
    return result;
}

std::string TrimName(std::string_view name) {
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!name.empty() && blank(name.front()))
        name.remove_prefix(1);
    while (!name.empty() && blank(name.back()))
        name.remove_suffix(1);
    return std::string(name);
}

bool SameExtension(std::string_view a, std::string_view b) {
    // The length check comes first, so std::equal never reads past the end of b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiUpper(x) == AsciiUpper(y);
           });
}

bool IsValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        char32_t smallest = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            // `smallest` is the lowest code point each length may carry; it is used below to
            // reject overlong forms.
            length = 2, smallest = 0x80, code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, smallest = 0x800, code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, smallest = 0x10000, code = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > bytes.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // For example, C0 80 decodes to 0, which is below 0x80, so it is rejected as overlong.
        if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

namespace {
constexpr std::string_view kStoredBytes = ":hex:";
}

std::string FileNameToStoredText(std::string_view name) {
    // Names that already start with the prefix are encoded too, so decoding never mistakes a real
    // name for an encoded one.
    if (IsValidUtf8(name) && !name.starts_with(kStoredBytes))
        return std::string(name);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(kStoredBytes);
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // Each byte becomes two lowercase digits, high nibble first: byte 0xE9 becomes "e9".
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

std::string StoredTextToFileName(std::string_view text) {
    if (!text.starts_with(kStoredBytes))
        return std::string(text);
    const std::string_view digits = text.substr(kStoredBytes.size());
    const auto value = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    };
    std::string name;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        const int high = value(digits[i]), low = value(digits[i + 1]);
        // Uppercase digits or other characters mean the text was not produced here, so it is
        // returned unchanged.
        if (high < 0 || low < 0)
            return std::string(text);  // not ours: a name as written
        name += static_cast<char>(high * 16 + low);
    }
    // An odd digit count also means the text was not produced here; the loop skipped the last
    // digit, so the raw text is returned instead.
    return digits.size() % 2 == 0 ? name : std::string(text);
}

}  // namespace vell
