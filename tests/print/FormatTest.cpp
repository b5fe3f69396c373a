/*
 * Checks the page printer's text helpers and how it stores table, header and footer formats. The
 * free functions for splitting, replacing, trimming and number text are tested on their own. The
 * fixture then runs a TPagePrinter on the fake device and locale, whose 8.5 in sheet, 0.25 in
 * gutters and fixed date strings let each expected cell text and width be worked out by hand.
 */
#include <gtest/gtest.h>

#include "PrintFakes.h"
#include "print/FormatText.h"

namespace vell {
namespace {

using test::FakePrinterDevice;
using test::FakePrintLocale;

// Empty input and a trailing separator each still yield an empty item.
TEST(FormatText, TokenizeAlwaysGivesOneMoreItemThanSeparators) {
    using V = std::vector<std::string>;
    EXPECT_EQ(TokenizeString("", '|'), V{""});
    EXPECT_EQ(TokenizeString("||", '|'), (V{"", "", ""}));
    EXPECT_EQ(TokenizeString("a|b|", '|'), (V{"a", "b", ""}));
    EXPECT_EQ(TokenizeString("a;b", ';'), (V{"a", "b"}));
}

// Scanning resumes after each inserted text, so replacing "a" with "aa" in banana doubles each a
// exactly once.
TEST(FormatText, ReplaceSubString) {
    struct Case {
        const char* find;
        const char* replace;
        const char* source;
        const char* result;
    } cases[] = {
        {"{$PAGE}", "7", "p{$PAGE} of {$PAGE}", "p7 of 7"},
        {"aa", "a", "aaaa", "aa"},     // replaced text is not searched again
        {"ab", "ab", "abab", "abab"},  // find equal to replace terminates
        {"", "x", "abc", "abc"},       // an empty find replaces nothing
        {"a", "aa", "banana", "baanaanaa"},
        {"zz", "y", "abc", "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(ReplaceSubString(c.find, c.replace, c.source), c.result);
    }
}

// Text after the last blank or tab is cut off, and text without any whitespace is returned whole.
TEST(FormatText, StripBackToWhiteSpace) {
    EXPECT_EQ(StripBackToWhiteSpace("nospaces"), "nospaces");
    EXPECT_EQ(StripBackToWhiteSpace("ends in blank "), "ends in blank ");
    EXPECT_EQ(StripBackToWhiteSpace("two words"), "two ");
    EXPECT_EQ(StripBackToWhiteSpace("tab\there"), "tab\t");
    EXPECT_EQ(StripBackToWhiteSpace(""), "");
}

// Up to 15 significant digits are kept, as 1/3 shows. Both 0.000001 and 1e15 switch to an
// upper-case E with no plus sign and no leading zeros.
TEST(FormatText, GeneralFloatText) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {{0, "0"},
                 {3.25, "3.25"},
                 {-25.4, "-25.4"},
                 {1.0 / 3, "0.333333333333333"},
                 {6.5 / 2, "3.25"},
                 {100, "100"},
                 {0.00001, "0.00001"},
                 {0.000001, "1E-6"},
                 {1e15, "1E15"},
                 {123456789012345, "123456789012345"},
                 // Rounded up, the largest doubles would not read back: their digits are cut.
                 {1.7976931348623157e308, "1.79769313486231E308"},
                 {-1.7976931348623157e308, "-1.79769313486231E308"},
                 {1.79769313486231e308, "1.79769313486231E308"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FloatToGeneralText(c.value, '.'), c.text);
    }
    EXPECT_EQ(FloatToGeneralText(2.5, ','), "2,5");
    EXPECT_EQ(ParseFloatText(FloatToGeneralText(-1.7976931348623157e308, ','), ','),
              -1.79769313486231e308);
}

// Blanks around the number and one sign are accepted. Any other leftover text gives no value.
TEST(FormatText, ParseFloatText) {
    EXPECT_EQ(ParseFloatText(" 3.25 ", '.'), 3.25);
    EXPECT_EQ(ParseFloatText("-1", '.'), -1);
    EXPECT_EQ(ParseFloatText("+2", '.'), 2);
    EXPECT_EQ(ParseFloatText("1E2", '.'), 100);
    EXPECT_EQ(ParseFloatText("2,5", ','), 2.5);
    for (const char* bad : {"", "abc", "3.25x", "2.5" /* with a comma locale */, "inf", "--1"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseFloatText(bad, std::string_view(bad) == "2.5" ? ',' : '.'));
    }
}

struct FormatTest : ::testing::Test {
    FakePrinterDevice device;
    FakePrintLocale locale;
};

// A missing alignment becomes '<' and a missing or non-numeric width becomes the default 1.5.
// Blanks are dropped and trailing zeros trimmed, and "|" gives two default cells.
TEST_F(FormatTest, FormatsAreStoredNormalised) {
    TPagePrinter prn(device, locale);
    prn.SetDefaultColWidth(1.5);
    struct Case {
        const char* format;
        const char* normalised;
    } cases[] = {
        {"", ""},           {"^", "^1.5"},
        {"abc", "<1.5"},    {"< 3.25 |>2|^0.50", "<3.25|>2|^0.5"},
        {"|", "<1.5|<1.5"}, {"2|-1", "<2|<-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        prn.SetTableFormat(c.format);
        EXPECT_EQ(prn.GetTableFormat(), c.normalised);
    }
    locale.separator = ',';
    prn.SetHeaderFormat(">1,25|^x");
    EXPECT_EQ(prn.GetHeaderFormat(), ">1,25|^1,5");
}

// Margins of 1 in leave 6.5 of the 8.5 in, split into two 3.25 in cells. &f keeps only the name
// after the last '/'.
TEST_F(FormatTest, FriendlyHeaderWorkedExample) {
    TPagePrinter prn(device, locale);
    prn.SetMarginLeft(1);
    prn.SetMarginRight(1);  // text width 6.5 in
    prn.SetFileName("/home/ann/docs/notes.txt");
    prn.SetFriendlyHeader("&lPage &p&r&f");
    EXPECT_EQ(prn.GetHeader(), "Page {$PAGE}|notes.txt");
    EXPECT_EQ(prn.GetHeaderFormat(), "<3.25|>3.25");
    EXPECT_EQ(prn.GetFriendlyHeader(), "&lPage &p&r&f");
}

// A 1.5 in right margin leaves 6 in of text width. Each section code used takes an equal share, so
// three sections get 2 in each and a single one gets all 6.
TEST_F(FormatTest, FriendlyCodes) {
    TPagePrinter prn(device, locale);
    prn.SetMarginLeft(1);
    prn.SetMarginRight(1.5);  // text width 6 in
    prn.SetFileName("/tmp/a b.txt");
    struct Case {
        const char* friendly;
        const char* cells;
        const char* format;
    } cases[] = {
        {"Just text", "Just text", "<6"},
        {"", "", "<6"},
        {"&r", "", ">6"},
        {"A&&B&xC&", "A&B C", "<6"},
        {"L&cC&rR", "L|C|R", "<2|^2|>2"},
        {"&l&cA", "A", "<3|^3"},
        {"&cA", "A", "^6"},
        {"&f|&F", "a b.txt|/tmp/a b.txt", "<6"},
        {"&d &D &t &T &i &p",
         "12/31/2026 Thursday, December 31, 2026 9:05 AM 9:05:07 AM {$TITLE} {$PAGE}", "<6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.friendly);
        prn.SetFriendlyFooter(c.friendly);
        EXPECT_EQ(prn.GetFooter(), c.cells);
        EXPECT_EQ(prn.GetFooterFormat(), c.format);
    }
    prn.SetFileName("");
    prn.SetFriendlyFooter("[&f]");
    EXPECT_EQ(prn.GetFooter(), "[ ]") << "an empty code result becomes one blank";
}

// The default gutters leave 8 in, so two sections get 4 in cells. After a 2.25 in left margin,
// BeginDoc rebuilds the header format from the friendly form, giving 3 in cells.
TEST_F(FormatTest, FriendlyFormsFollowTheMarginsAtEveryDocument) {
    TPagePrinter prn(device, locale);
    prn.SetFriendlyHeader("&lA&rB");
    EXPECT_EQ(prn.GetHeaderFormat(), "<4|>4");
    prn.SetMarginLeft(2.25);
    prn.SetHeaderFormat("<1");  // overwritten from the friendly form at the next document
    prn.BeginDoc();
    prn.EndDoc();
    EXPECT_EQ(prn.GetHeaderFormat(), "<3|>3");
}

// Friendly text set while loading is expanded only by Loaded, into one centred 8 in cell.
TEST_F(FormatTest, LoadingStoresFriendlyFormsUntilLoaded) {
    TPagePrinter prn(device, locale);
    prn.BeginLoading();
    prn.SetFriendlyHeader("&cX");
    prn.SetAutoHeaderFont(true);
    EXPECT_EQ(prn.GetHeader(), "");
    prn.Loaded();
    EXPECT_EQ(prn.GetHeader(), "X");
    EXPECT_EQ(prn.GetHeaderFormat(), "^8");
    EXPECT_FALSE(prn.StoreHeaderAndFormat());
    EXPECT_TRUE(prn.StoreFooterAndFormat());
    EXPECT_FALSE(prn.StoreHeaderFont());
}

// BeginDoc opens page 1 and NewPage makes it page 2. Field names match case-sensitively, so
// {$page} is left as typed.
TEST_F(FormatTest, LogicalFieldsAreFilledInPerPage) {
    TPagePrinter prn(device, locale);
    prn.SetTitle("Report");
    prn.BeginDoc();
    prn.NewPage();
    prn.NewLine();
    EXPECT_EQ(prn.ExpandLogicalFields("{$PAGE}/{$PAGE} {$LINE} {$TITLE} {$DATE} {$TIME} {$page}"),
              "2/2 1 Report 12/31/2026 9:05:07 AM {$page}");
    prn.EndDoc();
}

}  // namespace
}  // namespace vell
