/*
 * Tests how TPagePrinter writes table rows. A table format gives each column an alignment mark and
 * a width in inches, separated by |. WriteTableLine splits a row on | into cells placed by those
 * columns. The fixture uses a 600 dpi device with 50-pixel characters. Each test reads back the
 * text runs or the grid lines recorded on page 1 and compares pixel positions. Rows step down the
 * page 83 pixels at a time.
 */
#include <gtest/gtest.h>

#include "PrintFakes.h"

namespace vell {
namespace {

using test::FakePrinterDevice;
using test::FakePrintLocale;

/// 600 dpi, no unprintable border, 1-inch columns of 600 pixels, characters 50 wide:
/// a column holds 11 characters beside its 12-pixel inset.
struct TableTest : ::testing::Test {
    // Zero offsets put column 0 at pixel 0. The fixed character width makes every text width a
    // simple multiple of 50.
    TableTest() {
        device.offsetX = device.offsetY = 0;
        device.SetCharWidth(50);
    }
    FakePrinterDevice device;
    FakePrintLocale locale;

    // Flattens each run into "x,y:text", so a whole page compares as one vector.
    static std::vector<std::string> Runs(const TMetafile& page) {
        std::vector<std::string> out;
        for (const auto& run : page.TextRuns()) {
            out.push_back(std::to_string(run.X) + "," + std::to_string(run.Y) + ":" + run.Text);
        }
        return out;
    }
};

// The extra cells d and e are dropped. A one-cell row still emits empty runs for the other
// columns: 900 is the centre of 600..1200, and 1788 is 1800 minus the 12-pixel inset. Each row
// counts as one line, so the line number ends at 2.
TEST_F(TableTest, CellsBeyondTheColumnsAreIgnoredAndMissingOnesEmpty) {
    TPagePrinter prn(device, locale);
    prn.SetTableFormat("<1|^1|>1");
    prn.BeginDoc();
    prn.WriteTableLine("a|bb|ccc|d|e");
    prn.WriteTableLine("only");
    prn.EndDoc();
    // Left: moved in by the inset; centred: (600 - 100) / 2; right: 600 - 150 - inset.
    EXPECT_EQ(Runs(prn.GetPages(1)),
              (std::vector<std::string>{"12,0:a", "850,0:bb", "1638,0:ccc", "12,83:only",
                                        "900,83:", "1788,83:"}));
    EXPECT_EQ(prn.GetLineNumber(), 2);
}

// With wrap on, a cell longer than 11 characters goes on over further printed lines of the same
// row, and the other column gets empty runs there. An embedded line break also splits a cell. With
// wrap off, the long cell is cut to a single printed line.
TEST_F(TableTest, LongCellsWrapInsideTheirColumn) {
    TPagePrinter prn(device, locale);
    prn.SetTableFormat("<1|<1");
    prn.BeginDoc();
    prn.WriteTableLine("short|a long cell that wraps twice");
    prn.WriteTableLine("next\nline|x");
    prn.SetWordWrap(false);
    prn.WriteTableLine("a long cell that is cut|y");
    prn.EndDoc();
    EXPECT_EQ(Runs(prn.GetPages(1)),
              (std::vector<std::string>{"12,0:short", "600,0:a long cell ",
                                        "12,83:", "612,83:that wraps ", "12,166:", "612,166:twice",
                                        "12,249:next", "612,249:x", "12,332:line",
                                        "612,332:", "0,415:a long cell ", "612,415:y"}));
}

// A column of width -1 still takes its inch, from 600 to 1200, but draws no grid lines. The
// 0.5-inch third column runs from 1200 to 1500. Every line uses pen width 4.
TEST_F(TableTest, GridLinesSkipNegativeColumnsAndCloseTheRow) {
    TPagePrinter prn(device, locale);
    prn.SetTableGrid(true);
    prn.SetTableFormat("<1|<-1|<0.5");
    prn.BeginDoc();
    prn.WriteTableLine("a|b|c");
    prn.EndDoc();
    std::vector<std::vector<TPoint>> lines;
    for (const auto& line : prn.GetPages(1).Lines()) {
        lines.push_back(line.Points);
        EXPECT_EQ(line.PenWidth, 4);
    }
    const std::vector<std::vector<TPoint>> expected = {
        {{0, 0}, {600, 0}},
        {{0, 0}, {0, 83}},
        {{600, 0}, {600, 83}},
        {{1200, 0}, {1500, 0}},
        {{1200, 0}, {1200, 83}},
        {{1500, 0}, {1500, 83}},
        // The closing pass draws each cell's bottom edge and its sides once more.
        {{0, 83}, {600, 83}},
        {{0, 0}, {0, 83}},
        {{600, 0}, {600, 83}},
        {{1200, 83}, {1500, 83}},
        {{1200, 0}, {1200, 83}},
        {{1500, 0}, {1500, 83}},
    };
    EXPECT_EQ(lines, expected);
}

// The hook runs once per body column and receives the width in inches parsed from the format. The
// width, alignment and text it sets then hold for every printed line of that row. Header rows,
// built from SetHeader with {$PAGE} filled in, do not call the hook.
TEST_F(TableTest, CellFormatHookRunsOncePerColumnAndNotForHeaders) {
    TPagePrinter prn(device, locale);
    prn.SetTableFormat("<1|<1");
    prn.SetHeader("H|{$PAGE}");
    prn.SetHeaderFormat("<1|<1");
    std::vector<std::string> calls;
    prn.SetOnGetCellFormat([&](TPagePrinter&, unsigned col, TTableLineColumnInfo& info) {
        calls.push_back(std::to_string(col) + ":" + info.ColText + ":" +
                        std::to_string(info.ColWidth));
        if (col == 2) {
            info.ColText = info.ColText + "!";
            info.ColAlignment = TAlignment::taRightJustify;
            info.ColWidth = 2;
        }
    });
    prn.BeginDoc();
    prn.WriteTableLine("first|second long enough to wrap into three pieces");
    prn.EndDoc();
    EXPECT_EQ(calls, (std::vector<std::string>{"1:first:1.000000",
                                               "2:second long enough to wrap into three "
                                               "pieces:1.000000"}));
    // The header was written with the raw field filled in, the body's second column
    // with the hook's width (1200) and alignment on every printed line of the row.
    EXPECT_EQ(
        Runs(prn.GetPages(1)),
        (std::vector<std::string>{"12,0:H", "612,0:1", "12,0:first", "688,0:second long enough to ",
                                  "12,83:", "638,83:wrap into three pieces!"}));
}

// With no table format, WriteLines prints each line as it is, | included. Once a format is set,
// the same lines are split into cells, and a one-cell line gets an empty second column.
TEST_F(TableTest, EmptyTableFormatWritesPlainLines) {
    TPagePrinter prn(device, locale);
    prn.SetLines({"a|b", "c"});
    prn.BeginDoc();
    prn.WriteLines(true);
    prn.SetTableFormat("<1|<1");
    prn.WriteLines(true);
    prn.EndDoc();
    EXPECT_EQ(Runs(prn.GetPages(1)),
              (std::vector<std::string>{"0,0:a|b", "0,83:c", "12,166:a", "612,166:b", "12,249:c",
                                        "612,249:"}));
}

}  // namespace
}  // namespace vell
