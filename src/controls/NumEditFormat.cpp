#include "controls/NumEditFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace vell {

namespace {

constexpr int kDigits = 15;

/// Whether `plain` (digits with an optional '.', then an optional exponent), which
/// from_chars found out of range, is too small rather than too large for a double.
bool TooSmall(std::string_view plain) {
    const std::size_t e = std::min(plain.find('e'), plain.size());
    const std::string_view mantissa = plain.substr(0, e);
    long exponent = 0;
    bool negative = false;
    for (std::size_t i = e + 1; i < plain.size(); ++i) {
        if (plain[i] == '-')
            negative = true;
        else if (plain[i] >= '0' && plain[i] <= '9')
            exponent = std::min(exponent * 10 + (plain[i] - '0'), 100000000L);
    }
    if (negative)
        exponent = -exponent;
    // The decimal exponent of the leading non-zero digit.
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t lead = mantissa.find_first_not_of("0.");
    if (lead == std::string_view::npos)
        return true;
    const long leading =
        lead < point ? static_cast<long>(point - lead) - 1 : -static_cast<long>(lead - point);
    return leading + exponent < 0;
}

}  // namespace

std::string NumEditFormat(double value, char decimalSeparator) {
    if (value == 0 || !std::isfinite(value))
        return "0";
    // "%.14e" rounds to the 15 significant digits first, so the choice of notation sees
    // the rounded exponent (999999999999999.9 is 1E15).
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", kDigits - 1, std::fabs(value));
    if (std::isinf(std::strtod(buf, nullptr))) {
        // Rounding up would pass the largest double, and the text would not read back:
        // drop the further digits instead.
        std::snprintf(buf, sizeof buf, "%.*e", kDigits + 4, std::fabs(value));
        const char* e = std::strchr(buf, 'e');
        std::memmove(buf + kDigits + 1, e, std::strlen(e) + 1);
    }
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
    if (end != plain.data() + plain.size())
        return std::nullopt;
    // A magnitude below the smallest double is a number all the same: it reads as zero.
    if (ec == std::errc::result_out_of_range && TooSmall(plain))
        value = 0;
    else if (ec != std::errc())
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
