// Header and footer formats: a friendly form expands as its code table says (cells and
// one equal column per alignment code), column formats normalise to a fixed point (a
// normalised format normalises to itself), logical fields expand as plain left-to-right
// replacement, and general float text reads back as the value rounded to 15 digits.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "print/FormatText.h"
#include "print/PrintFakes.h"

namespace vell {
namespace {

// The pool holds three ampersands, so codes and doubled ampersands are common. It also holds every
// code letter ExpandFriendly handles, 'x' and 'a' for its default branch, and both possible token
// separators.
constexpr std::string_view kFriendly = "&&&flcrpidDtTFxa {$PAGE}|;";
// The pool holds alignment marks, both token separators, digits, both decimal marks, signs and
// exponent letters, so drawn widths can be well or badly formed.
constexpr std::string_view kFormat = "<>^|;0123456789.,-+eE  x";
constexpr std::string_view kFields = "{$LINE}{$PAGE}{$DATE}{$TIME}{$TITLE}$xa";

// cells is the expected header or footer text, with the token separator between columns. aligns
// holds one alignment mark per column, so its size is the column count.
struct Expanded {
    std::string cells;
    std::string aligns;
};

// Example with separator '|': for "a&cb&r", 'a' is copied first. Then &c finds cells non-empty and
// aligns empty, so it adds '<' for the implicit first column, then '|' and '^'. 'b' follows, and
// &r adds '|' and '>', giving cells "a|b|" and aligns "<^>".
Expanded ExpandFriendly(std::string_view text, char separator, const std::string& fileName,
                        const test::FakePrintLocale& locale) {
    Expanded out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out.cells += text[i];
            continue;
        }
        if (++i == text.size())
            break;  // a trailing ampersand is dropped
        const char c = text[i];
        if (c == 'l' || c == 'c' || c == 'r') {
            // A code before any cell text only sets the first column's alignment, so "&ra" yields
            // one right column and no separator.
            if (!out.cells.empty()) {
                if (out.aligns.empty())
                    out.aligns += '<';
                out.cells += separator;
            }
            out.aligns += c == 'l' ? '<' : c == 'c' ? '^' : '>';
            continue;
        }
        const std::size_t slash = fileName.rfind('/');
        std::string code;
        switch (c) {
            case 'f':
                // 'f' keeps the part after the last slash, or the whole name when there is none.
                code = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
                break;
            case 'F':
                code = fileName;
                break;
            case 'p':
                code = "{$PAGE}";
                break;
            case 'i':
                code = "{$TITLE}";
                break;
            case 'd':
                code = locale.DateTimeText(TDateTimeText::ShortDate);
                break;
            case 'D':
                code = locale.DateTimeText(TDateTimeText::LongDate);
                break;
            case 't':
                code = locale.DateTimeText(TDateTimeText::ShortTime);
                break;
            case 'T':
                code = locale.DateTimeText(TDateTimeText::LongTime);
                break;
            case '&':
                code = "&";
                break;
            // Unknown codes leave code empty, so the step below turns them into one space, and it
            // does the same for empty date or time texts.
            default:
                break;
        }
        out.cells += code.empty() ? " " : code;
    }
    // Text without alignment codes is one left column.
    if (out.aligns.empty())
        out.aligns = "<";
    return out;
}

// Scans once, left to right. Replaced text is not rescanned and matches do not overlap, so "aaa"
// with "aa" replaced by "b" gives "ba".
std::string ReplaceAllPlain(std::string text, std::string_view find, std::string_view with) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, find.size(), find) == 0) {
            out += with;
            i += find.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

// The expected value is the input rounded to 15 significant digits: "%.14e" prints one digit
// before the point and fourteen after. Non-finite values are only formatted, never read back.
void CheckGeneralFloat(double value, char separator) {
    const std::string text = FloatToGeneralText(value, separator);
    if (!std::isfinite(value))
        return;
    char rounded[64];
    std::snprintf(rounded, sizeof rounded, "%.14e", value);
    double expected = std::strtod(rounded, nullptr);
    if (std::isinf(expected)) {
        // Fifteen digits rounded up would pass the largest double: they are cut instead.
        std::snprintf(rounded, sizeof rounded, "%.18e", value);
        std::string cut(rounded);
        // The first 16 characters are the leading digit, the point and fourteen digits, or 17 with
        // a minus sign. The exponent is then appended unchanged.
        cut = cut.substr(0, value < 0 ? 17 : 16) + cut.substr(cut.find('e'));
        expected = std::strtod(cut.c_str(), nullptr);
    }
    const std::optional<double> back = ParseFloatText(text, separator);
    FUZZ_CHECK(back.has_value());
    FUZZ_CHECK(*back == expected);
    // Formatting the value read back must give the same text, so the general form is a fixed
    // point.
    FUZZ_CHECK(FloatToGeneralText(*back, separator) == text);
}

}  // namespace
}  // namespace vell

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vell;
    fuzz::Input in(data, size);
    test::FakePrinterDevice device;
    device.width = 1000 + static_cast<int>(in.Below(9000));
    test::FakePrintLocale locale;
    // Decimal marks (',' '.') and token separators (';' '|') never coincide, so widths can be told
    // apart from token boundaries.
    locale.separator = in.Bool() ? ',' : '.';
    const char separator = in.Bool() ? ';' : '|';
    TPagePrinter printer(device, locale);
    printer.SetTokenSeparator(separator);
    printer.SetDefaultColWidth(static_cast<double>(in.Below(4000)) / 64);
    const std::string fileName = in.From("/ab.x &", 12);
    printer.SetFileName(fileName);
    printer.SetTitle(in.From("Tt{$PAGE}", 8));

    // The friendly form.
    const std::string friendly = in.From(kFriendly, 40);
    const bool header = in.Bool();
    if (header)
        printer.SetFriendlyHeader(friendly);
    else
        printer.SetFriendlyFooter(friendly);
    // The expectation uses the name after TrimControls, not the raw name given to SetFileName.
    const Expanded expected = ExpandFriendly(friendly, separator, TrimControls(fileName), locale);
    FUZZ_CHECK((header ? printer.GetHeader() : printer.GetFooter()) == expected.cells);
    // Each column gets an equal share of the printable width. For example, a width of 600 over
    // aligns "<^>" gives three tokens, '<', '^' and '>', each followed by the text of 200.
    const std::string width = FloatToGeneralText(
        printer.GetPrintableWidth() / static_cast<double>(expected.aligns.size()),
        locale.separator);
    std::string format;
    for (char a : expected.aligns) {
        if (!format.empty())
            format += separator;
        format += a;
        format += width;
    }
    FUZZ_CHECK((header ? printer.GetHeaderFormat() : printer.GetFooterFormat()) == format);

    // Column formats reach a fixed point in one step, one token per separator plus one.
    const std::string raw = in.From(kFormat, 30);
    printer.SetTableFormat(raw);
    const std::string normal = printer.GetTableFormat();
    // An empty format stays empty, and a non-empty one never normalises to empty.
    FUZZ_CHECK(raw.empty() == normal.empty());
    if (!raw.empty()) {
        const auto tokens = TokenizeString(normal, separator);
        FUZZ_CHECK(tokens.size() == TokenizeString(raw, separator).size());
        for (const std::string& token : tokens) {
            // Each normalised token is an alignment mark followed by at least one character of
            // width, and that width must already be in the general float form.
            FUZZ_CHECK(token.size() >= 2 && std::strchr("<>^", token[0]) != nullptr);
            const std::optional<double> w = ParseFloatText(token.substr(1), locale.separator);
            FUZZ_CHECK(w.has_value());
            FUZZ_CHECK(FloatToGeneralText(*w, locale.separator) == token.substr(1));
        }
    }
    // Normalising a normalised format must change nothing.
    printer.SetTableFormat(normal);
    FUZZ_CHECK(printer.GetTableFormat() == normal);

    // Logical fields, each replaced in turn by its value.
    const std::string cell = in.From(kFields, 40);
    std::string fields = cell;
    // Each field's value comes from expanding the field name alone. The fields are substituted one
    // after another, so text produced by a later field, such as a title holding "{$PAGE}", is not
    // rescanned for earlier ones.
    for (const char* field : {"{$LINE}", "{$PAGE}", "{$DATE}", "{$TIME}", "{$TITLE}"})
        fields = ReplaceAllPlain(fields, field, printer.ExpandLogicalFields(field));
    FUZZ_CHECK(printer.ExpandLogicalFields(cell) == fields);
    const std::string find = in.From("ab", 3);
    const std::string with = in.From("ab", 3);
    // The argument order is find, then with, then the text. An empty find must leave the cell
    // unchanged.
    FUZZ_CHECK(ReplaceSubString(find, with, cell) ==
               (find.empty() ? cell : ReplaceAllPlain(cell, find, with)));

    double value;
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits = bits << 8 | in.Byte();
    std::memcpy(&value, &bits, sizeof value);
    CheckGeneralFloat(value, locale.separator);
    return 0;
}
