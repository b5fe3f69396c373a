// The numeric field's text rules: formatting then parsing gives back the value rounded
// to 15 significant digits and the same text; parsing any text agrees with a plain
// reading of the number grammar; rounding to an integer agrees with the C library; and
// a field driven by keys, pastes and property changes always ends with a normalised text
// inside its range.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "controls/NumEditField.h"
#include "controls/NumEditFormat.h"

namespace vell {
namespace {

double ReadDouble(fuzz::Input& in) {
    switch (in.Byte() % 4) {
        case 0: {
            std::uint64_t bits = 0;
            for (int i = 0; i < 8; ++i)
                bits = bits << 8 | in.Byte();
            double v;
            std::memcpy(&v, &bits, sizeof v);
            return v;
        }
        case 1:
            return static_cast<double>(static_cast<std::int16_t>(in.Below(65536))) / 8;
        case 2:
            return std::ldexp(static_cast<double>(in.Below(65536)) - 32768,
                              static_cast<int>(in.Below(140)) - 70);
        default:
            return static_cast<double>(
                       static_cast<std::int32_t>(in.Below(65536) << 16 | in.Below(65536))) +
                   0.5 * static_cast<double>(in.Below(3));
    }
}

/// The number grammar read plainly: blanks, sign, digits with at most one separator
/// (at least one digit), then an optional exponent; the value as strtod reads it.
/// Nothing for text outside the grammar or a value too large for a double.
std::optional<double> ReferenceNumber(std::string_view text, char separator) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    std::string plain;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        plain += text[i++];
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            digits = true;
            plain += text[i];
        } else if (text[i] == separator && !point) {
            point = true;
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
        plain += text[i++];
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
    const double value = std::strtod(plain.c_str(), nullptr);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::int32_t ReferenceInt(double value, IntRounding rounding) {
    if (std::isnan(value))
        return 0;
    const double whole =
        rounding == IntRounding::TowardZero ? std::trunc(value) : std::nearbyint(value);
    if (whole >= 2147483647.0)
        return std::numeric_limits<std::int32_t>::max();
    if (whole <= -2147483648.0)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(whole);
}

class Host final : public NumEditHost {
public:
    std::string text;
    std::size_t selStart = 0, selLength = 0;
    std::string Text() const override { return text; }
    void SetText(std::string_view t) override {
        text = t;
        selStart = std::min(selStart, text.size());
        selLength = 0;
    }
    std::size_t SelStart() const override { return selStart; }
    std::string SelText() const override { return text.substr(selStart, selLength); }
    void InsertText(std::string_view t) override {
        text.replace(selStart, selLength, t);
        selStart += t.size();
        selLength = 0;
    }
    void MoveCaretToEnd() override {
        selStart = text.size();
        selLength = 0;
    }
};

void CheckFormatRoundTrip(double value, char separator) {
    const std::string text = NumEditFormat(value, separator);
    if (!std::isfinite(value) || value == 0) {
        FUZZ_CHECK(text == "0");
        return;
    }
    // The text is exactly the value rounded to 15 significant digits (toward zero where
    // rounding up would pass the largest double).
    char rounded[64];
    std::snprintf(rounded, sizeof rounded, "%.14e", value);
    if (std::isinf(std::strtod(rounded, nullptr))) {
        std::snprintf(rounded, sizeof rounded, "%.20e", value);
        std::string cut(rounded);
        cut.erase(cut.find('.') + 15, cut.find('e') - cut.find('.') - 15);
        std::snprintf(rounded, sizeof rounded, "%s", cut.c_str());
    }
    std::string dotted = text;
    for (char& c : dotted)
        c = c == separator ? '.' : c;
    FUZZ_CHECK(std::strtod(dotted.c_str(), nullptr) == std::strtod(rounded, nullptr));
    const bool scientific = text.find('E') != std::string::npos;
    const double magnitude = std::fabs(std::strtod(rounded, nullptr));
    FUZZ_CHECK(scientific == (magnitude < 1e-4 || magnitude >= 1e15));
    FUZZ_CHECK(text.back() != separator);
    if (!scientific && text.find(separator) != std::string::npos)
        FUZZ_CHECK(text.back() != '0');
    // Parsing gives that value back, and formatting it again the same text.
    const std::optional<double> parsed = TextToNumber(text, separator);
    FUZZ_CHECK(parsed.has_value());
    FUZZ_CHECK(*parsed == std::strtod(rounded, nullptr));
    FUZZ_CHECK(NumEditFormat(*parsed, separator) == text);
}

}  // namespace
}  // namespace vell

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vell;
    fuzz::Input in(data, size);
    const char separator = in.Bool() ? ',' : '.';

    const double value = ReadDouble(in);
    CheckFormatRoundTrip(value, separator);
    for (const IntRounding rounding : {IntRounding::HalfToEven, IntRounding::TowardZero})
        FUZZ_CHECK(NumberToInt(value, rounding) == ReferenceInt(value, rounding));

    const std::string typed = in.From("0123456789.,-+eE ", 24);
    const std::optional<double> parsed = TextToNumber(typed, separator);
    const std::optional<double> expected = ReferenceNumber(typed, separator);
    FUZZ_CHECK(parsed.has_value() == expected.has_value());
    if (parsed) {
        FUZZ_CHECK(*parsed == *expected);
        CheckFormatRoundTrip(*parsed, separator);
    }

    // A field driven as a user and a form would.
    Host host;
    host.text = "0";
    NumEditField field(host, separator);
    if (in.Bool())
        field.SetMaxValue(ReadDouble(in));
    if (in.Bool())
        field.SetMinValue(ReadDouble(in));
    field.Loaded();
    field.Entered();
    for (int step = 0; step < 24 && !in.Empty(); ++step) {
        switch (in.Byte() % 8) {
            case 0:
            case 1: {
                char ch = "0123456789.,-+e \b"[in.Below(17)];
                host.selStart = in.Below(host.text.size() + 1);
                host.selLength = in.Below(host.text.size() - host.selStart + 1);
                const std::string before = host.text;
                const std::string selected = before.substr(host.selStart, host.selLength);
                // Already in the text, and not about to be replaced with the selection.
                const auto duplicate = [&](char c) {
                    return before.find(c) != std::string::npos &&
                           selected.find(c) == std::string::npos;
                };
                const char typed = ch;
                if (field.AcceptKey(ch)) {
                    // A sign only at the start, a separator only when floats are allowed,
                    // neither as a duplicate.
                    if (typed == '-') {
                        FUZZ_CHECK(host.selStart == 0 && field.AllowNegative());
                        FUZZ_CHECK(!duplicate('-'));
                    }
                    if (typed == '.' || typed == separator) {
                        FUZZ_CHECK(ch == separator && field.AllowFloat());
                        FUZZ_CHECK(!duplicate(separator));
                    }
                    FUZZ_CHECK(typed == ch || typed == '.');
                    if (static_cast<unsigned char>(ch) >= 32)
                        host.InsertText(std::string(1, ch));
                } else {
                    FUZZ_CHECK(typed < '0' || typed > '9');
                }
                break;
            }
            case 2: {
                const std::string clip = in.From("0123456789.,-+eE ", 10);
                const std::string before = host.text;
                const bool pasted = field.Paste(clip);
                FUZZ_CHECK(pasted == TextToNumber(clip, separator).has_value());
                if (!pasted)
                    FUZZ_CHECK(host.text == before);
                break;
            }
            case 3:
                field.SetAllowFloat(in.Bool());
                break;
            case 4:
                field.SetAllowNegative(in.Bool());
                break;
            case 5:
                field.SetRoundInt(in.Bool());
                break;
            case 6:
                if (in.Bool())
                    field.SetMinValue(ReadDouble(in));
                else
                    field.SetMaxValue(ReadDouble(in));
                break;
            case 7:
                field.Exiting();
                field.Entered();
                break;
        }
    }
    field.Validate();
    // The text is a formatted number, and reading it changes nothing.
    const std::optional<double> shown = TextToNumber(host.text, separator);
    FUZZ_CHECK(shown.has_value());
    FUZZ_CHECK(NumEditFormat(*shown, separator) == host.text);
    const std::string text = host.text;
    FUZZ_CHECK(field.Value() == *shown && host.text == text);
    const double lo = field.MinValue(), hi = field.MaxValue();
    if ((lo != 0 || hi != 0) && std::isfinite(lo) && std::isfinite(hi)) {
        // The clamp comes last; only the rounding to 15 digits may move past a bound.
        const double slack = 1e-14 * std::max(std::fabs(lo), std::fabs(hi));
        FUZZ_CHECK(*shown <= hi + slack);
        FUZZ_CHECK(*shown >= std::min(lo, hi) - slack);
    }
    return 0;
}
