/*
 * Text helpers for printing: splitting, replacing, trimming, and turning doubles into and out of
 * text with a locale's decimal separator. FloatToGeneralText writes at most fifteen significant
 * digits with the given separator and an 'E' exponent; ParseFloatText reads such text back,
 * accepting that separator and refusing a '.' when the separator differs. The trimming helpers
 * share one test: any byte of code 32 or less counts as blank.
 */
#include "print/FormatText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vell {

namespace {

// The unsigned cast keeps bytes above 127, negative as signed char, from counting as blanks.
bool IsBlankOrControl(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

}  // namespace

// Empty pieces are kept: "a,,b" with ',' gives "a", "", "b", and empty text gives one empty piece.
std::vector<std::string> TokenizeString(std::string_view text, char separator) {
    std::vector<std::string> list;
    std::string token;
    for (char c : text) {
        if (c == separator) {
            // A moved-from string has an unspecified state, so clear resets it before the next
            // piece is built.
            list.push_back(std::move(token));
            token.clear();
        } else {
            token += c;
        }
    }
    list.push_back(std::move(token));
    return list;
}

std::string ReplaceSubString(std::string_view find, std::string_view replace,
                             std::string_view source) {
    // An empty find would match at every position and the loop would never advance.
    if (find.empty()) {
        return std::string(source);
    }
    std::string result;
    std::size_t from = 0;
    for (std::size_t p = source.find(find); p != std::string_view::npos;
         p = source.find(find, from)) {
        result.append(source.substr(from, p - from));
        result.append(replace);
        // Searching resumes after the match, so "aaa" with find "aa" and replace "b" gives "ba".
        from = p + find.size();
    }
    result.append(source.substr(from));
    return result;
}

std::string StripBackToWhiteSpace(std::string_view text) {
    // Scans from the end: "foo bar" gives "foo " with its trailing space kept.
    for (std::size_t i = text.size(); i > 0; --i) {
        if (IsBlankOrControl(text[i - 1])) {
            return std::string(text.substr(0, i));
        }
    }
    return std::string(text);
}

std::string FloatToGeneralText(double value, char decimalSeparator) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");
    }
    // Zero, also negative zero, is written as "0" with no sign.
    if (value == 0) {
        return "0";
    }
    // Fifteen significant digits, then the shortest of them.
    char buf[64];
    // One digit, the point and fourteen more: fifteen significant digits, e.g. 1234.5 becomes
    // "1.23450000000000e+03".
    std::snprintf(buf, sizeof buf, "%.14e", value);
    if (std::isinf(std::strtod(buf, nullptr))) {
        // Rounding up would pass the largest double and the text would not read back:
        // drop the further digits instead.
        std::snprintf(buf, sizeof buf, "%.18e", value);
        const char* e = std::strchr(buf, 'e');
        // With %.18e the mantissa is an optional '-', one digit, the point and eighteen digits;
        // moving the exponent to offset 16 (17 with a sign) keeps fifteen significant digits, cut
        // off instead of rounded.
        std::memmove(buf + (value < 0 ? 17 : 16), e, std::strlen(e) + 1);
    }
    std::string s(buf);
    const std::size_t ePos = s.find('e');
    const int exponent = std::atoi(s.c_str() + ePos + 1);
    std::string mantissa = s.substr(0, ePos);
    const bool negative = mantissa[0] == '-';
    if (negative) {
        mantissa.erase(0, 1);
    }
    // The point is dropped and trailing zeros removed: "1.23450000000000" becomes "12345".
    std::string digits = mantissa.substr(0, 1) + mantissa.substr(2);
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    std::string out = negative ? "-" : "";
    // Scientific form for exponents of 15 and up or below -5, e.g. 1e20 gives "1E20" and 1.5e-7
    // gives "1.5E-7".
    if (exponent >= 15 || exponent < -5) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) {
            out += decimalSeparator;
            out += digits.substr(1);
        }
        out += 'E';
        out += std::to_string(exponent);
    } else if (exponent < 0) {
        out += '0';
        out += decimalSeparator;
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    } else {
        // 1234.5 has exponent 3, so four integer digits: "12345" splits into "1234" and "5"; 1200
        // has digits "12" and is padded with two zeros.
        const std::size_t intDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= intDigits) {
            out += digits;
            out.append(intDigits - digits.size(), '0');
        } else {
            out += digits.substr(0, intDigits);
            out += decimalSeparator;
            out += digits.substr(intDigits);
        }
    }
    return out;
}

std::optional<double> ParseFloatText(std::string_view text, char decimalSeparator) {
    std::size_t b = 0;
    std::size_t e = text.size();
    // Only spaces are trimmed here, not tabs or other control characters.
    while (b < e && text[b] == ' ') {
        ++b;
    }
    while (e > b && text[e - 1] == ' ') {
        --e;
    }
    std::string s(text.substr(b, e - b));
    if (s.empty()) {
        return std::nullopt;
    }
    // With separator ',' the text "1,5" becomes "1.5", while "1.5" is refused rather than read
    // with a separator it does not use.
    for (char& c : s) {
        if (c == decimalSeparator) {
            c = '.';
        } else if (c == '.' && decimalSeparator != '.') {
            return std::nullopt;
        }
    }
    std::size_t start = 0;
    if (s[0] == '+') {
        start = 1;
    }
    double value = 0;
    const char* first = s.data() + start;
    const char* last = s.data() + s.size();
    // from_chars takes no leading '+', so one is skipped above; a lone "+" or "++1" is refused.
    if (first == last || *first == '+') {
        return std::nullopt;
    }
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    // Trailing characters, out-of-range values, and parsed infinities or NaN all give nothing.
    if (ec != std::errc() || ptr != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string TrimControls(std::string_view text) {
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && IsBlankOrControl(text[b])) {
        ++b;
    }
    while (e > b && IsBlankOrControl(text[e - 1])) {
        --e;
    }
    return std::string(text.substr(b, e - b));
}

// Only '/' separates; a path without one comes back whole, and one ending in '/' gives an empty
// name.
std::string FileNamePart(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace vell
