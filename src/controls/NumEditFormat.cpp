#include "controls/NumEditFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace vell {

namespace {

constexpr int kDigits = 15;

}  // namespace

std::string NumEditFormat(double value, char decimalSeparator) {
    if (value == 0 || !std::isfinite(value))
        return "0";
    // "%.14e" rounds to the 15 significant digits first, so the choice of notation sees
    // the rounded exponent (999999999999999.9 is 1E15).
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", kDigits - 1, std::fabs(value));
    std::string mantissa;
    const char* p = buf;
    for (; *p != 'e'; ++p) {
        if (*p != '.')
            mantissa += *p;
    }
    const int exponent = std::atoi(p + 1);
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();

    std::string out = value < 0 ? "-" : "";
    if (exponent >= -4 && exponent < kDigits) {
        if (exponent < 0) {
            out += '0';
            out += decimalSeparator;
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += mantissa;
        } else {
            const auto whole = static_cast<std::size_t>(exponent) + 1;
            if (mantissa.size() <= whole) {
                out += mantissa;
                out.append(whole - mantissa.size(), '0');
            } else {
                out.append(mantissa, 0, whole);
                out += decimalSeparator;
                out.append(mantissa, whole);
            }
        }
    } else {
        out += mantissa[0];
        if (mantissa.size() > 1) {
            out += decimalSeparator;
            out.append(mantissa, 1);
        }
        out += 'E';
        out += std::to_string(exponent);
    }
    return out;
}

std::optional<double> TextToNumber(std::string_view text, char decimalSeparator) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars wants '.', and would also take "inf", "nan" and a second sign: only
    // digits, one separator and an exponent get through to it.
    std::string plain;
    plain.reserve(text.size());
    bool digits = false;
    bool separator = false;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            plain += c;
        } else if (c == decimalSeparator && !separator) {
            separator = true;
            plain += '.';
        } else {
            break;
        }
    }
    if (!digits)
        return std::nullopt;
    if (i < text.size()) {
        if (text[i] != 'e' && text[i] != 'E')
            return std::nullopt;
        plain += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            plain += text[i++];
        if (i == text.size())
            return std::nullopt;
        for (; i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9')
                return std::nullopt;
            plain += text[i];
        }
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec != std::errc() || end != plain.data() + plain.size())
        return std::nullopt;
    return negative ? -value : value;
}

std::int32_t NumberToInt(double value, IntRounding rounding) {
    if (std::isnan(value))
        return 0;
    double whole = std::trunc(value);
    if (rounding == IntRounding::HalfToEven) {
        whole = std::floor(value);
        const double rest = value - whole;
        if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0))
            whole += 1;
    }
    if (whole >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (whole <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(whole);
}

}  // namespace vell
