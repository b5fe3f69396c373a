/*
 * Tests how TPagePrinter flows text onto pages, using FakePrinterDevice and FakePrintLocale: line
 * and page breaks, wrapping and clipping, alignment, tabs, header and footer bands, border lines
 * and printing to a text file. Most tests build a printer, set options, then call BeginDoc, write,
 * and call EndDoc before inspecting the recorded pages. Device geometry is read again at BeginDoc,
 * so changes to device made after construction still take effect. Runs flattens every page's text
 * runs into "page:x,y:text" strings, so one vector comparison checks placement and content
 * together.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "PrintFakes.h"

namespace vell {
namespace {

using test::FakePrinterDevice;
using test::FakePrintLocale;

/// A sheet of 2000 x 1000 printer pixels at 720 dpi with no unprintable border: the
/// text area is 2000 x 1000, a 10-point line is 100 pixels high and a character is 100
/// pixels wide, so 20 characters fill a line and 9 lines a page.
struct FlowTest : ::testing::Test {
    FlowTest() {
        device.dpiX = device.dpiY = 720;
        device.width = 2000;
        device.height = 1000;
        device.offsetX = device.offsetY = 0;
        device.SetCharWidth(100);
    }
    FakePrinterDevice device;
    FakePrintLocale locale;

    /// Every text run of every page as "page:x,y:text".
    static std::vector<std::string> Runs(const TPagePrinter& prn) {
        std::vector<std::string> out;
        for (int p = 1; p <= prn.GetPageCount(); ++p) {
            for (const auto& run : prn.GetPages(p).TextRuns()) {
                out.push_back(std::to_string(p) + ":" + std::to_string(run.X) + "," +
                              std::to_string(run.Y) + ":" + run.Text);
            }
        }
        return out;
    }
};

TEST_F(FlowTest, NineLinesOfAHundredPixelsFitInAThousand) {
    TPagePrinter prn(device, locale);
    ASSERT_EQ(prn.GetLineHeight(), 100);
    std::vector<std::string> lines;
    for (int i = 1; i <= 10; ++i) {
        lines.push_back("L" + std::to_string(i));
    }
    prn.SetLines(lines);
    prn.BeginDoc();
    prn.WriteLines(false);
    prn.EndDoc();
    // The tenth line would start at 900 and end exactly at the 1000-pixel bottom. It still goes to
    // page 2, so a line must end before the bottom to fit.
    ASSERT_EQ(prn.GetPageCount(), 2);
    const auto runs = Runs(prn);
    ASSERT_EQ(runs.size(), 10u);
    EXPECT_EQ(runs[0], "1:0,0:L1");
    EXPECT_EQ(runs[8], "1:0,800:L9");
    EXPECT_EQ(runs[9], "2:0,0:L10");
    EXPECT_EQ(prn.GetPageNumber(), 1u) << "the preview shows page 1 after EndDoc";
}

TEST_F(FlowTest, WrapAndClipAtTheRightEdge) {
    const std::string twenty(20, 'x');  // exactly 2000 pixels
    struct Case {
        const char* name;
        int sheetWidth;
        bool wordWrap;
        std::vector<std::string> runs;
    } cases[] = {
        {"exactly the width", 2000, true, {"1:0,0:" + twenty}},
        {"one pixel more wraps", 1999, true, {"1:0,0:" + twenty.substr(1), "1:0,100:x"}},
        {"one pixel more clips", 1999, false, {"1:0,0:" + twenty.substr(1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        device.width = c.sheetWidth;
        TPagePrinter prn(device, locale);
        prn.SetWordWrap(c.wordWrap);
        prn.BeginDoc();
        prn.WriteLine(twenty);
        prn.EndDoc();
        EXPECT_EQ(Runs(prn), c.runs);
    }
}

TEST_F(FlowTest, WrapsAfterTheLastBlankThatFits) {
    TPagePrinter prn(device, locale);
    device.width = 800;  // 8 characters
    prn.BeginDoc();      // geometry is taken again at the start of a document
    prn.WriteLine("aaa bbb ccc dddddddddddd");
    prn.WriteLine("aaaaaaaa bb");  // break exactly before a blank: the blank is dropped
    prn.Write("aaaaaaaa bb");      // ... but kept when continuing with Write
    prn.EndDoc();
    // At 8 characters, "aaa bbb " keeps its trailing blank and a word longer than the line is cut
    // into 8 and 4. WriteLine drops the blank at which "aaaaaaaa bb" breaks, while Write keeps it,
    // giving " bb".
    EXPECT_EQ(Runs(prn), (std::vector<std::string>{
                             "1:0,0:aaa bbb ", "1:0,100:ccc ", "1:0,200:dddddddd", "1:0,300:dddd",
                             "1:0,400:aaaaaaaa", "1:0,500:bb", "1:0,600:aaaaaaaa", "1:0,700: bb"}));
}

TEST_F(FlowTest, EveryWrappedPieceIsAligned) {
    TPagePrinter prn(device, locale);
    prn.SetAlignment(TAlignment::taRightJustify);
    prn.BeginDoc();
    prn.WriteLine("one two three four five six seven");
    prn.WriteLineAligned(TAlignment::taCenter, "mid");
    prn.WriteLine("r");
    prn.EndDoc();
    // Right-justified pieces end at 2000: "one two three four " is 19 characters, so x = 100, and
    // "five six seven" is 14, so x = 600. Centred "mid" is at (2000 - 300) / 2 = 850. The default
    // alignment returns for "r" at 1900.
    EXPECT_EQ(Runs(prn),
              (std::vector<std::string>{"1:100,0:one two three four ", "1:600,100:five six seven",
                                        "1:850,200:mid", "1:1900,300:r"}));
}

TEST_F(FlowTest, AlignmentSurvivesAPageBreakBeforeTheLine) {
    TPagePrinter prn(device, locale);
    prn.SetAlignment(TAlignment::taRightJustify);
    prn.BeginDoc();
    for (int i = 0; i < 8; ++i) {
        prn.WriteLine("x");
    }
    TPrintFont big = prn.GetFont();
    // After eight lines Y is 800, and 800 + 200 passes the 1000 bottom, so "big" moves to page 2.
    // The fake device's width of 100 per character does not follow font size, so the three
    // characters right-align at 2000 - 300 = 1700.
    big.Size = 20;  // a 200-pixel line no longer fits below 800
    prn.SetFont(big);
    prn.WriteLine("big");
    prn.EndDoc();
    ASSERT_EQ(prn.GetPageCount(), 2);
    EXPECT_EQ(Runs(prn).back(), "2:1700,0:big");
}

TEST_F(FlowTest, TabsExpandFromTheStartOfTheText) {
    TPagePrinter prn(device, locale);
    prn.BeginDoc();
    prn.Write("ab");
    prn.Write("a\tb");  // stops count from this text, not from the line start
    prn.NewLine();
    prn.SetTabSize(4);
    prn.WriteLine("abcd\tx");
    prn.WriteLine("");
    prn.WriteLine("after the empty line");
    prn.EndDoc();
    // "a\tb" puts 7 blanks after "a" to reach column 8 of its own text, and starts at x = 200
    // after "ab". With tab size 4, "abcd" already fills a stop, so 4 blanks follow. An empty line
    // still records an empty run and uses a line.
    EXPECT_EQ(Runs(prn),
              (std::vector<std::string>{"1:0,0:ab", "1:200,0:a       b", "1:0,100:abcd    x",
                                        "1:0,200:", "1:0,300:after the empty line"}));
}

TEST_F(FlowTest, ClippingFindsTheLongestPrefixThatFits) {
    // Widths of 1 to 7 pixels, so that prefixes of every length differ; long enough for
    // the search to run past its first probes.
    for (int c = 0; c < 256; ++c) {
        // Cycling widths 1 to 7 makes every prefix length a distinct width. The multiplier 7919
        // scatters the letters so that widths do not follow the position.
        device.widths[static_cast<std::size_t>(c)] = 1 + c % 7;
    }
    std::string text;
    for (int i = 0; i < 700; ++i) {
        text += static_cast<char>('a' + (i * 7919) % 26);
    }
    TPagePrinter prn(device, locale);
    PageCanvas& canvas = prn.GetCanvas();
    for (int maxWidth : {-5, 0, 1, 2, 63, 64, 65, 200, 257, 1000, 2800, 2900, 100000}) {
        SCOPED_TRACE(maxWidth);
        // The reference scan starts at one character, so even negative or zero widths keep one
        // character, as the search under test must. Empty text stays empty.
        std::size_t expected = 1;
        while (expected < text.size() &&
               canvas.TextWidth(std::string_view(text).substr(0, expected + 1)) <= maxWidth) {
            ++expected;
        }
        EXPECT_EQ(prn.GetClippedLine(text, maxWidth).size(), expected);
    }
    EXPECT_EQ(prn.GetClippedLine("", -1), "");
}

TEST_F(FlowTest, PrevLineStaysOnThePage) {
    TPagePrinter prn(device, locale);
    prn.BeginDoc();
    EXPECT_FALSE(prn.PrevLine());
    EXPECT_EQ(prn.GetCurrentY(), 0);
    prn.Write("abc");
    prn.NewLine();
    EXPECT_EQ(prn.GetLineNumber(), 1);
    EXPECT_TRUE(prn.PrevLine());
    EXPECT_EQ(prn.GetCurrentY(), 0);
    EXPECT_EQ(prn.GetCurrentX(), 0);
    EXPECT_EQ(prn.GetLineNumber(), 0);
    prn.EndDoc();
}

TEST_F(FlowTest, ATextThatFillsItsLastPageExactlyEndsThere) {
    struct Case {
        const char* name;
        int lines;
        const char* footer;
        int pages;
    };
    // Nine lines fill the page exactly, and the page that follows is not counted when nothing is
    // drawn on it. The footer does not reduce room here.
    for (const Case& c :
         {Case{"nine lines fill one page", 9, "", 1}, Case{"with a footer", 9, "&cPage &p", 1},
          Case{"ten lines need two", 10, "&cPage &p", 2}, Case{"eighteen fill two", 18, "", 2}}) {
        SCOPED_TRACE(c.name);
        TPagePrinter prn(device, locale);
        prn.SetFriendlyFooter(c.footer);
        prn.SetLines(std::vector<std::string>(static_cast<std::size_t>(c.lines), "x"));
        prn.BeginDoc();
        prn.WriteLines(false);
        prn.EndDoc();
        EXPECT_EQ(prn.GetPageCount(), c.pages);
    }
    // Something drawn on the fresh page keeps it.
    TPagePrinter prn(device, locale);
    prn.BeginDoc();
    for (int i = 0; i < 9; ++i) {
        prn.WriteLine("x");
    }
    // Drawing directly on the canvas after the ninth line marks the new page as used, so it
    // survives EndDoc.
    prn.GetCanvas().TextOut(0, 0, "mark");
    prn.EndDoc();
    EXPECT_EQ(prn.GetPageCount(), 2);
}

TEST_F(FlowTest, PageBreakFiresNewPageOnceAndNewLineTwice) {
    TPagePrinter prn(device, locale);
    int pages = 0;
    int lines = 0;
    prn.SetOnNewPage([&](TPagePrinter&) { ++pages; });
    prn.SetOnNewLine([&](TPagePrinter&) { ++lines; });
    prn.BeginDoc();
    for (int i = 0; i < 8; ++i) {
        prn.NewLine();
    }
    // The counters are reset after eight advances, so only the call that crosses the page is
    // measured.
    pages = lines = 0;
    prn.NewLine();  // the ninth advance leaves no room for another line
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(prn.GetPageNumber(), 2u);
    EXPECT_EQ(prn.GetLineNumber(), 0);
    prn.EndDoc();
}

TEST_F(FlowTest, TextAreasNarrowerThanACharacterStillTerminate) {
    struct Case {
        const char* name;
        double marginLeft;
        double marginRight;
        double marginTop;
        double marginBottom;
    } cases[] = {
        {"narrower than one character", 1.0, 1.7, 0, 0},  // 56 pixels wide
        {"negative width", 2.0, 2.0, 0, 0},
        {"lower than a line", 0, 0, 0.5, 0.8},  // 64 pixels high
        {"negative height", 0, 0, 1.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPagePrinter prn(device, locale);
        prn.SetMarginLeft(c.marginLeft);
        prn.SetMarginRight(c.marginRight);
        prn.SetMarginTop(c.marginTop);
        prn.SetMarginBottom(c.marginBottom);
        for (bool wrap : {true, false}) {
            prn.SetWordWrap(wrap);
            prn.BeginDoc();
            prn.WriteLine("abc de\tf");
            prn.Write("xyz");
            prn.Write("uvw");
            prn.NewLine();
            prn.EndDoc();
            const auto runs = Runs(prn);
            // At worst one character per line and one line per page.
            EXPECT_LE(runs.size(), 15u);
            EXPECT_LE(prn.GetPageCount(), 4) << "no run of empty pages";
        }
    }
}

TEST_F(FlowTest, WriteContinuesOnTheNextLineAfterOverrunningTheEdge) {
    TPagePrinter prn(device, locale);
    device.widths['W'] = 2500;  // wider than the text area
    prn.BeginDoc();
    prn.Write("ab");
    prn.Write("W");  // a single character is written even though it does not fit
    prn.Write("cd");
    prn.EndDoc();
    EXPECT_EQ(Runs(prn),
              (std::vector<std::string>{"1:0,0:ab", "1:200,0:W", "1:2700,0:c", "1:0,100:d"}));
}

TEST_F(FlowTest, HeaderAndFooterSitInTheMarginBands) {
    device.height = 2000;
    TPagePrinter prn(device, locale);
    prn.SetMarginTop(0.5);     // 360 pixels
    prn.SetMarginBottom(0.5);  // text area 1280 high
    // {$PAGE} expands to the page number. "<1" is one left-aligned column 1 inch wide, and ">1" is
    // a right-aligned column of the same width.
    prn.SetHeader("Head {$PAGE}");
    prn.SetHeaderFormat("<1");
    prn.SetFooter("Foot");
    prn.SetFooterFormat(">1");
    TPrintFont headerFont = prn.GetFont();
    headerFont.Size = 5;  // 50 pixels
    prn.SetAutoHeaderFont(false);
    prn.SetHeaderFont(headerFont);
    prn.BeginDoc();
    prn.WriteLine("body");
    prn.NewPage();
    prn.EndDoc();
    // Header: (360 - 50) / 2 = 155 below the paper edge; left column inset 12 px at
    // 720 dpi. Footer: 1280 + (360 - 100) / 2 = 1410 below the text top, right aligned
    // in a 720-pixel column and moved in by the inset.
    EXPECT_EQ(Runs(prn),
              (std::vector<std::string>{"1:12,155:Head 1", "1:308,1770:Foot", "1:0,360:body",
                                        "2:12,155:Head 2", "2:308,1770:Foot"}));
    EXPECT_EQ(prn.GetPages(1).TextRuns()[0].Font.Size, 5);
    EXPECT_EQ(prn.GetPages(1).TextRuns()[2].Font.Size, 10);
    EXPECT_EQ(prn.GetLineHeight(), 100) << "the body font is back";
    EXPECT_FALSE(prn.GetAutoHeaderFont());
    EXPECT_TRUE(prn.GetAutoFooterFont());
}

TEST_F(FlowTest, BodyFontSurvivesAFailingHeader) {
    TPagePrinter prn(device, locale);
    prn.SetHeader("Head");
    prn.SetHeaderFormat("<1");
    prn.SetTableFormat("<2");
    TPrintFont headerFont = prn.GetFont();
    headerFont.Size = 20;
    prn.SetAutoHeaderFont(false);
    prn.SetHeaderFont(headerFont);
    device.present = false;  // the header's cell inset needs the printer
    // BeginDoc throws from inside header layout. The body font, table format and auto-font flags
    // must all be back to their earlier values afterwards.
    EXPECT_THROW(prn.BeginDoc(), EPrinter);
    EXPECT_EQ(prn.GetFont().Size, 10);
    EXPECT_EQ(prn.GetTableFormat(), "<2");
    EXPECT_FALSE(prn.GetAutoHeaderFont());
    EXPECT_TRUE(prn.GetAutoFooterFont());
    EXPECT_EQ(prn.GetLineHeight(), 42) << "10 points at the fallback resolution";
}

TEST_F(FlowTest, BorderLinesFrameTheTextArea) {
    TPagePrinter prn(device, locale);
    prn.SetMarginLeft(1.0);
    prn.SetMarginTop(0.5);
    prn.SetPageBorderOffset(0.1);  // 72 pixels
    prn.SetPageBorders({TPageBorder::pbTop, TPageBorder::pbRight});
    prn.BeginDoc();
    prn.EndDoc();
    const auto lines = prn.GetPages(1).Lines();
    ASSERT_EQ(lines.size(), 2u);
    // Borders sit 72 pixels outside the text area: the top line is at 360 - 72 = 288 from x 720 -
    // 72 = 648 to 2000 + 72 = 2072. The right line runs down to 1000 + 72 = 1072. Only the two
    // requested sides are drawn.
    EXPECT_EQ(lines[0].Points, (std::vector<TPoint>{{648, 288}, {2072, 288}}));
    EXPECT_EQ(lines[0].PenWidth, 4);  // (720 div 300) x 2
    EXPECT_EQ(lines[1].Points, (std::vector<TPoint>{{2072, 288}, {2072, 1072}}));
}

TEST_F(FlowTest, PrintToFileWritesPlainTextWithoutPageBreaks) {
    const auto path = std::filesystem::temp_directory_path() / "vell-print-to-file.txt";
    TPagePrinter prn(device, locale);
    prn.SetPrintToFile(true);
    prn.SetFileName(path.string());
    prn.SetHeader("H1|H2");
    prn.SetHeaderFormat("<0.5|>0.5");  // 360 pixels each: 3 spaces of inset room
    prn.SetFooter("F");
    prn.SetFooterFormat("<0.5");
    prn.SetAlignment(TAlignment::taRightJustify);
    prn.BeginDoc();
    for (int i = 0; i < 30; ++i) {
        prn.WriteLine("line");
    }
    prn.Write("a");
    prn.Write("b");
    prn.NewPage();
    prn.WriteLineAligned(TAlignment::taLeftJustify, "last");
    prn.EndDoc();
    EXPECT_EQ(prn.GetPageNumber(), 2u);
    EXPECT_FALSE(prn.GetPrinting());

    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // In the file, each page begins with its header and footer lines. Lines end in CR LF. Thirty
    // lines, which would take four paper pages, are written without breaks. Right justification
    // pads "line" with 16 blanks to the 20-character width, and only NewPage writes a form feed,
    // after the pending "ab". Left justification applies to "last".
    std::string expected = "H1  H2\r\nF  \r\n";
    for (int i = 0; i < 30; ++i) {
        expected += std::string(16, ' ') + "line\r\n";
    }
    expected += "ab\f\r\nH1  H2\r\nF  \r\nlast\r\n";
    EXPECT_EQ(text.str(), expected);
    std::filesystem::remove(path);
}

TEST_F(FlowTest, PrintToFileReportsAFileThatCannotBeCreated) {
    TPagePrinter prn(device, locale);
    prn.SetPrintToFile(true);
    prn.SetFileName("/nonexistent-folder/out.txt");
    try {
        prn.BeginDoc();
        FAIL() << "no error";
    } catch (const EPrintFileError& e) {
        // The error message must name the file that could not be created, and printing must not be
        // left switched on.
        EXPECT_NE(std::string(e.what()).find("/nonexistent-folder/out.txt"), std::string::npos);
    }
    EXPECT_FALSE(prn.GetPrinting());
}

}  // namespace
}  // namespace vell
