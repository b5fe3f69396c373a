/*
 * Builds, normalises and prints column formats. A format is a list of tokens joined by
 * FTokenSeparator; each token is an optional alignment character ('<', '>' or '^') followed by a
 * width in measure units, and a negative width switches that column's grid off. ParseFormatToken
 * reads one token, ValidateFormatString rewrites a whole format in canonical form, and
 * ExpandFriendlyFormat turns '&' codes into header or footer cells plus an evenly split format.
 * WriteTableLine prints one row against FTableFormat: it fills {$...} fields through
 * ExpandLogicalFields, wraps or clips each cell, and draws cell borders with WriteTableGrid.
 */
#include <cmath>
#include <string>

#include "print/FormatText.h"
#include "print/PagePrinter.h"
#include "text/TabExpansion.h"

namespace vell {

namespace {

// Right gives '>' and center gives '^'; left, and any other value, falls through to '<'.
char AlignmentChar(TAlignment a) {
    switch (a) {
        case TAlignment::taRightJustify:
            return '>';
        case TAlignment::taCenter:
            return '^';
        case TAlignment::taLeftJustify:
            break;
    }
    return '<';
}

// Removes spaces only, not tabs; an empty or all-space string gives an empty result, and "  12.5 "
// gives "12.5".
std::string TrimBlanks(const std::string& s) {
    const std::size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) {
        return {};
    }
    // The length runs from the first to the last non-space character, so " 7 " has b = 1 and last
    // = 1, giving a length of 1.
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

}  // namespace

// Uses the locale's decimal separator, so the text can be read back by ParseFloatText in
// ParseFormatToken.
std::string TPagePrinter::FloatText(double v) const {
    return FloatToGeneralText(v, FLocale.DecimalSeparator());
}

// Rewrites token in place: on return it holds only the width text, with any alignment character
// removed.
void TPagePrinter::ParseFormatToken(std::string& token, TAlignment& alignment,
                                    double& width) const {
    // An empty token becomes a left-aligned column of the default width.
    if (token.empty()) {
        token.push_back('<');
        token += FloatText(FDefaultColWidth);
    }
    // A bare alignment character gets the default width, so with FDefaultColWidth 1.5 the token
    // ">" becomes ">1.5".
    if (token == "<" || token == ">" || token == "^") {
        token += FloatText(FDefaultColWidth);
    }
    // token cannot be empty here because the empty case was filled in above, so token[0] is valid.
    switch (token[0]) {
        case '<':
            alignment = TAlignment::taLeftJustify;
            token.erase(0, 1);
            break;
        case '>':
            alignment = TAlignment::taRightJustify;
            token.erase(0, 1);
            break;
        case '^':
            alignment = TAlignment::taCenter;
            token.erase(0, 1);
            break;
        // With no alignment prefix the whole token is width text, so "2" means left-aligned and 2
        // wide.
        default:
            alignment = TAlignment::taLeftJustify;
            break;
    }
    // Width text that does not parse falls back to the default column width rather than failing.
    width = ParseFloatText(token, FLocale.DecimalSeparator()).value_or(FDefaultColWidth);
}

std::string TPagePrinter::ValidateFormatString(std::string_view format, bool convertUnits) const {
    std::string result;
    if (format.empty()) {
        return result;
    }
    // Each token is taken by value because ParseFormatToken strips its prefix.
    for (std::string token : TokenizeString(format, FTokenSeparator)) {
        TAlignment alignment;
        double width;
        ParseFormatToken(token, alignment, width);
        if (!result.empty()) {
            result += FTokenSeparator;
        }
        if (convertUnits) {
            // Converts between inches and millimetres: with millimetres as the unit, "2" becomes
            // "<50.8"; otherwise 50.8 becomes 2.
            width = FMeasureUnit == TMeasureUnit::muMillimeters ? width * 25.4 : width / 25.4;
        }
        // The width is written from its parsed value, so every output token carries an explicit
        // alignment character even where the input had none.
        result += AlignmentChar(alignment);
        result += TrimBlanks(FloatText(width));
    }
    return result;
}

// Replaces the {$...} fields with current values. Each value lambda runs only when its field is
// present, so text without fields triggers no locale or title lookup.
std::string TPagePrinter::ExpandLogicalFields(std::string_view text) const {
    std::string s(text);
    auto replace = [&s](std::string_view field, auto&& value) {
        if (s.find(field) != std::string::npos) {
            s = ReplaceSubString(field, value(), s);
        }
    };
    replace("{$LINE}", [this] { return std::to_string(FLineNumber); });
    replace("{$PAGE}", [this] { return std::to_string(FPageNumber); });
    replace("{$DATE}", [this] { return FLocale.DateTimeText(TDateTimeText::ShortDate); });
    replace("{$TIME}", [this] { return FLocale.DateTimeText(TDateTimeText::LongTime); });
    replace("{$TITLE}", [this] { return GetTitle(); });
    return s;
}

// '&' starts a code. '&l', '&c' and '&r' start a new cell aligned left, centre or right; the other
// codes insert a file name, page, title, date or time; '&&' gives a literal '&'; an unknown code
// gives a space. The cells go to FHeaderText or FFooterText, with a format that splits the
// printable width equally.
void TPagePrinter::ExpandFriendlyFormat(std::string_view text, bool isHeader) {
    std::string cells;
    std::string aligns;
    bool pending = false;
    for (char c : text) {
        // pending means the previous character was an unconsumed '&'; a '&' at the very end of
        // text is dropped.
        if (!pending && c == '&') {
            pending = true;
            continue;
        }
        if (!pending) {
            cells += c;
            continue;
        }
        pending = false;
        if (c == 'l' || c == 'c' || c == 'r') {
            // Text before the first alignment code becomes an implied left cell. For example,
            // "Title&rPage &p" gives aligns "<>" and the cells "Title" and "Page {$PAGE}".
            if (!cells.empty()) {
                if (aligns.empty()) {
                    aligns += '<';
                }
                cells += FTokenSeparator;
            }
            aligns += c == 'l' ? '<' : (c == 'c' ? '^' : '>');
            continue;
        }
        std::string code;
        switch (c) {
            case 'f':
                code = FileNamePart(FFileName);
                break;
            case 'F':
                code = FFileName;
                break;
            case 'p':
                // Page and title become placeholders that are filled in when the line is printed,
                // while file name, date and time are fixed now.
                code = "{$PAGE}";
                break;
            case 'i':
                code = "{$TITLE}";
                break;
            case 'd':
                code = FLocale.DateTimeText(TDateTimeText::ShortDate);
                break;
            case 'D':
                code = FLocale.DateTimeText(TDateTimeText::LongDate);
                break;
            case 't':
                code = FLocale.DateTimeText(TDateTimeText::ShortTime);
                break;
            case 'T':
                code = FLocale.DateTimeText(TDateTimeText::LongTime);
                break;
            case '&':
                code = "&";
                break;
            default:
                break;
        }
        cells += code.empty() ? std::string(" ") : code;
    }
    // Text without alignment codes is a single left-aligned cell.
    if (aligns.empty()) {
        aligns.push_back('<');
    }
    // Every cell gets an equal share: a printable width of 7.5 with three cells gives each token a
    // width of 2.5.
    const std::string width =
        TrimBlanks(FloatText(GetPrintableWidth() / static_cast<double>(aligns.size())));
    std::string format;
    for (char a : aligns) {
        if (!format.empty()) {
            format += FTokenSeparator;
        }
        format += a;
        format += width;
    }
    if (isHeader) {
        FHeaderText = cells;
        SetHeaderFormat(format);
    } else {
        FFooterText = cells;
        SetFooterFormat(format);
    }
}

// --- Tables ------------------------------------------------------------------------

void TPagePrinter::ColumnRead(const std::string& token, TAlignment& alignment, int& px,
                              bool& grid) const {
    std::string t = token;
    double width;
    ParseFormatToken(t, alignment, width);
    // A negative width, including -0 (which signbit detects), turns this column's grid off; the
    // absolute value gives its pixel width.
    grid = FTableGrid && !std::signbit(width);
    px = MeasureUnitsToPixelsH(std::fabs(width));
}

// Cell i is printed under format token i; missing cells print empty and extra cells are ignored.
// With word wrap a row can span several printed lines: each pass prints what fits and stores the
// rest back into cells, looping until every column is drained.
void TPagePrinter::WriteTableLine(std::string_view text) {
    std::vector<std::string> formats = TokenizeString(FTableFormat, FTokenSeparator);
    std::vector<std::string> cells = TokenizeString(text, FTokenSeparator);
    // 6 pixels per full 300 dpi, using integer division: 600 dpi gives 12, and anything below 300
    // dpi gives 0.
    const int inset = PrinterDpiX() / 300 * 6;
    // The top border is drawn only on the first printed line of the row.
    bool gridTop = FTableGrid;
    bool first = true;
    bool more;
    do {
        more = false;
        FCurrentX = StartingLeft();
        for (std::size_t i = 0; i < formats.size(); ++i) {
            TAlignment alignment;
            int px;
            bool grid;
            ColumnRead(formats[i], alignment, px, grid);
            std::string cell = i < cells.size() ? cells[i] : std::string();
            if (cell.find("{$") != std::string::npos) {
                cell = ExpandLogicalFields(cell);
            }
            // The handler runs once per column, on the first pass only, and never inside a header
            // or footer; columns are numbered from 1.
            if (first && !FInHeaderFooter && FOnGetCellFormat) {
                TTableLineColumnInfo info{cell, PixelsToMeasureUnitsH(px), alignment, grid};
                FOnGetCellFormat(*this, static_cast<unsigned>(i + 1), info);
                cell = info.ColText;
                px = MeasureUnitsToPixelsH(info.ColWidth);
                alignment = info.ColAlignment;
                grid = info.ColGrid;
                // Later printed lines of this row read the handler's choice back.
                formats[i] = std::string(1, AlignmentChar(alignment)) + (grid ? "" : "-") +
                             FloatText(std::fabs(info.ColWidth));
            }
            if (FWordWrap) {
                std::string rest = cell;
                SplitLine(cell, rest, px, false);
                // A line feed forces a break: whatever follows it is put in front of the
                // carried-over text, joined by a space.
                const std::size_t lf = cell.find('\n');
                if (lf != std::string::npos) {
                    std::string after = cell.substr(lf + 1);
                    rest = rest.empty() ? after : after + " " + rest;
                    cell.erase(lf);
                }
                // Only real cells keep carried-over text; padding columns stay empty.
                if (i < cells.size()) {
                    cells[i] = rest;
                }
                if (!rest.empty()) {
                    more = true;
                }
            } else {
                cell = GetClippedLine(cell, px);
            }
            // Right alignment puts the text flush with the right edge and centring halves the
            // slack: px 300 with w 100 gives a centred offset of 100.
            const int w = FPageCanvas->TextWidth(cell);
            int off = 0;
            if (alignment == TAlignment::taRightJustify) {
                off = px - w;
            } else if (alignment == TAlignment::taCenter) {
                off = (px - w) / 2;
            }
            // The inset applies only when the text leaves room for it, so text that fills the
            // column is not pushed past an edge; centred text never gets an inset.
            if (w < px - inset) {
                if (alignment == TAlignment::taRightJustify) {
                    off -= inset;
                } else if (alignment == TAlignment::taLeftJustify) {
                    off += inset;
                }
            }
            // In file output, pixel offsets become counts of space characters: an offset of 60
            // with a space width of 20 gives 3 leading spaces.
            if (FFileOpen) {
                const int space = FPageCanvas->TextWidth(" ");
                const int before = space > 0 ? off / space : 0;
                const int after = space > 0 ? (px - w - off) / space : 0;
                FileWrite(GenSpace(before) + cell + GenSpace(after));
            } else {
                FPageCanvas->TextOut(FCurrentX + off, StartingTop() + FCurrentY, cell);
            }
            if (grid) {
                WriteTableGrid(px, gridTop, false);
            }
            FCurrentX += px;
        }
        gridTop = false;
        first = false;
        if (more) {
            NewLine();
        }
    } while (more);

    // Bottom borders read formats, which may hold the handler's changes from the first pass.
    if (FTableGrid) {
        FCurrentX = StartingLeft();
        for (const std::string& token : formats) {
            TAlignment alignment;
            int px;
            bool grid;
            ColumnRead(token, alignment, px, grid);
            if (grid) {
                WriteTableGrid(px, false, true);
            }
            FCurrentX += px;
        }
    }
    // Inside a header or footer the cursor advances only when writing to a file.
    if (!FInHeaderFooter || FFileOpen) {
        NewLine();
    }
}

// Always draws both vertical sides of a cell at FCurrentX; the top and bottom edges are optional.
// The top sits d above the current line.
void TPagePrinter::WriteTableGrid(int width, bool top, bool bottom) {
    const int lead = FExternalLeading;
    int d = lead;
    // With a lead of 10, single-and-a-half spacing gives 15 and half spacing gives 5.
    switch (FLineSpacing) {
        case TLineSpacing::lsHalfSpace:
            d = lead / 2;
            break;
        case TLineSpacing::lsSingleSpace:
            d = lead;
            break;
        case TLineSpacing::lsSingleAndAHalf:
            d = static_cast<int>(std::nearbyint(lead * 1.5));
            break;
        case TLineSpacing::lsDoubleSpace:
            d = 2 * lead;
            break;
    }
    const int x = FCurrentX;
    const int y = StartingTop() + FCurrentY - d;
    PageCanvas& canvas = *FPageCanvas;
    // 2 pixels per full 300 dpi; horizontal lines take their thickness from the vertical dpi, and
    // vertical lines from the horizontal dpi.
    canvas.SetPenWidth(PrinterDpiY() / 300 * 2);
    if (top) {
        canvas.MoveTo(x, y);
        canvas.LineTo(x + width, y);
    }
    if (bottom) {
        canvas.MoveTo(x, y + FLineHeight);
        canvas.LineTo(x + width, y + FLineHeight);
    }
    canvas.SetPenWidth(PrinterDpiX() / 300 * 2);
    canvas.MoveTo(x, y);
    canvas.LineTo(x, y + FLineHeight);
    canvas.MoveTo(x + width, y);
    canvas.LineTo(x + width, y + FLineHeight);
}

}  // namespace vell
