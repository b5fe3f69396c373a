/*
 * Checks that ApplyPrintSettings pushes a PrintSettings record into TPagePrinter and its device,
 * and that TakePrintSettings reads the same record back, including where values get clamped.
 */
#include <gtest/gtest.h>

#include "PrintFakes.h"
#include "print/PrintSettings.h"

namespace vell {
namespace {

using test::FakePrinterDevice;
using test::FakePrintLocale;

// Every field is set away from its default, so the equality check covers the whole round trip.
TEST(PrintSettings, ARecordGoesIntoThePrinterAndComesBackWhole) {
    FakePrinterDevice device;
    FakePrintLocale locale;
    TPagePrinter prn(device, locale);
    PrintSettings s;
    s.MarginLeft = 0.5;
    s.MarginRight = 1.25;
    s.MarginTop = 2;
    s.MarginBottom = 0.75;
    s.PageBorders = {TPageBorder::pbLeft, TPageBorder::pbBottom};
    s.FriendlyHeader = "&l&f&r&p";
    s.FriendlyFooter = "&cPage &p";
    s.WordWrap = false;
    s.Orientation = TPrinterOrientation::poLandscape;
    s.Copies = 3;
    s.Collate = false;
    s.FontName = "Liberation Mono";
    s.FontSize = 12;
    s.FontBold = true;
    s.FontItalic = true;
    s.ZoomPercent = 75;
    ApplyPrintSettings(s, prn);
    EXPECT_EQ(device.orientation, TPrinterOrientation::poLandscape);
    EXPECT_EQ(prn.GetFont().Size, 12);
    EXPECT_EQ(prn.GetFont().Color, clBlack);
    EXPECT_FALSE(prn.GetHeaderFormat().empty()) << "the friendly header was expanded";
    EXPECT_EQ(TakePrintSettings(prn), s);
}

// The fake device's unprintable border is 0.25 inch, so a left margin of 0 reads back as 0.25.
// Zero copies reads back as 1.
TEST(PrintSettings, AMarginInsideTheGutterIsClampedAndCopiesAreAtLeastOne) {
    FakePrinterDevice device;  // 0.25 in gutters
    FakePrintLocale locale;
    TPagePrinter prn(device, locale);
    PrintSettings s;
    s.MarginLeft = 0;
    s.Copies = 0;
    ApplyPrintSettings(s, prn);
    const PrintSettings back = TakePrintSettings(prn);
    EXPECT_DOUBLE_EQ(back.MarginLeft, 0.25);
    EXPECT_EQ(back.Copies, 1);
}

}  // namespace
}  // namespace vell
