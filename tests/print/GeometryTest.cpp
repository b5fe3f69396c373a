/*
 * Checks the page printer's geometry: margins, pixel positions, line heights, unit changes and the
 * fallbacks used when there is no printer. The fake device is a 600 dpi Letter sheet of 5100 by
 * 6600 pixels whose printable area starts 150 pixels in. So 0.25 in gutters bound each margin, and
 * inches convert to pixels by multiplying by 600. The last tests cover what is refused while
 * printing, the page range and batched repaints.
 */
#include <gtest/gtest.h>

#include "PrintFakes.h"

namespace vell {
namespace {

using test::FakePreviewSurface;
using test::FakePrinterDevice;
using test::FakePrintLocale;

struct GeometryTest : ::testing::Test {
    FakePrinterDevice device;  // 600 dpi Letter, 0.25 in unprintable offsets
    FakePrintLocale locale;
};

// Margins start at the 0.25 in gutters, so the text area is the whole printable area: 5100 − 2×150
// = 4800 by 6600 − 300 = 6300 pixels.
TEST_F(GeometryTest, NewPrinterHasTheWholePrintableAreaAsTextArea) {
    TPagePrinter prn(device, locale);
    EXPECT_DOUBLE_EQ(prn.GetMarginTop(), 0.25);
    EXPECT_DOUBLE_EQ(prn.GetMarginLeft(), 0.25);
    EXPECT_EQ(prn.StartingLeft(), 0);
    EXPECT_EQ(prn.PixelPrintWidth(), 4800);
    EXPECT_EQ(prn.PixelPrintHeight(), 6300);
    EXPECT_EQ(prn.GetFont().Name, "Courier New");
    EXPECT_EQ(prn.GetCopies(), 1u);
    EXPECT_EQ(prn.GetZoomPercent(), 25u);
}

// The available size is the sheet less both gutters: 8.5 − 0.5 and 11 − 0.5. StartingLeft counts
// from the printable origin, 600 − 150 = 450, and the text width is 5100 − 2×600 = 3900 pixels.
TEST_F(GeometryTest, OneInchMarginsOnLetterAt600Dpi) {
    TPagePrinter prn(device, locale);
    prn.SetMarginTop(1.0);
    prn.SetMarginBottom(1.0);
    prn.SetMarginLeft(1.0);
    prn.SetMarginRight(1.0);
    EXPECT_DOUBLE_EQ(prn.GetAvailablePageWidth(), 8.0);
    EXPECT_DOUBLE_EQ(prn.GetAvailablePageHeight(), 10.5);
    EXPECT_DOUBLE_EQ(prn.GetPrintableWidth(), 6.5);
    EXPECT_EQ(prn.StartingLeft(), 450);
    EXPECT_EQ(prn.StartingTop(), 450);
    EXPECT_EQ(prn.PixelPrintWidth(), 3900);
    EXPECT_EQ(prn.PixelPrintHeight(), 5400);
    // The text area's left edge lies one inch from the paper edge.
    EXPECT_EQ(device.offsetX + prn.GetCanvasPosition().X, 600);
}

// Each margin is raised to the 0.25 in gutter and capped at the sheet less one gutter: 11 − 0.25 =
// 10.75 vertically and 8.5 − 0.25 = 8.25 horizontally.
TEST_F(GeometryTest, MarginsAreClampedToGutterAndSheet) {
    TPagePrinter prn(device, locale);
    struct Case {
        const char* name;
        void (TPagePrinter::*set)(double);
        double (TPagePrinter::*get)() const;
    } cases[] = {{"top", &TPagePrinter::SetMarginTop, &TPagePrinter::GetMarginTop},
                 {"bottom", &TPagePrinter::SetMarginBottom, &TPagePrinter::GetMarginBottom},
                 {"left", &TPagePrinter::SetMarginLeft, &TPagePrinter::GetMarginLeft},
                 {"right", &TPagePrinter::SetMarginRight, &TPagePrinter::GetMarginRight}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool vertical = c.name[0] == 't' || c.name[0] == 'b';
        (prn.*c.set)(0.1);
        EXPECT_DOUBLE_EQ((prn.*c.get)(), 0.25);
        (prn.*c.set)(50);
        EXPECT_DOUBLE_EQ((prn.*c.get)(), vertical ? 10.75 : 8.25);
        (prn.*c.set)(1.5);
        EXPECT_DOUBLE_EQ((prn.*c.get)(), 1.5);
    }
}

// The default 10 pt font is 10/72×600 ≈ 83 pixels. The other spacings match 83 scaled by the
// spacing with the fraction dropped.
TEST_F(GeometryTest, LineHeightFollowsSpacingAndFont) {
    TPagePrinter prn(device, locale);
    const std::pair<TLineSpacing, int> cases[] = {{TLineSpacing::lsSingleSpace, 83},
                                                  {TLineSpacing::lsHalfSpace, 41},
                                                  {TLineSpacing::lsSingleAndAHalf, 124},
                                                  {TLineSpacing::lsDoubleSpace, 166}};
    for (auto [spacing, height] : cases) {
        prn.SetLineSpacing(spacing);
        EXPECT_EQ(prn.GetLineHeight(), height);
    }
    TPrintFont big = prn.GetFont();
    big.Size = 12;  // 100 pixels at 600 dpi
    prn.SetFont(big);
    // 12 pt is exactly 100 pixels here, and the loop left double spacing set, hence 200.
    EXPECT_EQ(prn.GetLineHeight(), 200);
    EXPECT_EQ(prn.GetHeaderFont().Size, 12) << "the header font follows while automatic";
    prn.SetAutoFooterFont(false);
    big.Size = 8;
    prn.SetFont(big);
    // With the automatic footer font off, the footer keeps 12 pt. Turning it back on copies the
    // current 8 pt font.
    EXPECT_EQ(prn.GetFooterFont().Size, 12);
    prn.SetAutoFooterFont(true);
    EXPECT_EQ(prn.GetFooterFont().Size, 8);
}

TEST_F(GeometryTest, PixelConversionsRoundHalvesToEven) {
    device.dpiX = 2;
    TPagePrinter prn(device, locale);
    // At 2 dpi these give 0.5, 1.5 and 2.5 pixels, which round to 0, 2 and 2. One pixel is half an
    // inch, which is 12.7 mm.
    EXPECT_EQ(prn.MeasureUnitsToPixelsH(0.25), 0);
    EXPECT_EQ(prn.MeasureUnitsToPixelsH(0.75), 2);
    EXPECT_EQ(prn.MeasureUnitsToPixelsH(1.25), 2);
    prn.SetMeasureUnit(TMeasureUnit::muMillimeters);
    EXPECT_DOUBLE_EQ(prn.PixelsToMeasureUnitsH(1), 12.7);
}

TEST_F(GeometryTest, SwitchingToMillimetresConvertsLengthsAndFormats) {
    TPagePrinter prn(device, locale);
    prn.SetMarginLeft(1.0);
    prn.SetPageBorderOffset(0.5);
    prn.SetDefaultColWidth(2);
    prn.SetTableFormat("<2|>-1");
    prn.SetHeaderFormat("^1");
    prn.SetFriendlyFooter("&lA&rB");  // rebuilt from the friendly form instead
    prn.SetMeasureUnit(TMeasureUnit::muMillimeters);
    // Lengths are multiplied by 25.4. The untouched top and right margins are still the 0.25 in
    // gutter, 6.35 mm.
    EXPECT_NEAR(prn.GetMarginLeft(), 25.4, 1e-9);
    EXPECT_NEAR(prn.GetMarginTop(), 6.35, 1e-9);
    EXPECT_NEAR(prn.GetPageBorderOffset(), 12.7, 1e-9);
    EXPECT_NEAR(prn.GetDefaultColWidth(), 50.8, 1e-9);
    EXPECT_EQ(prn.GetTableFormat(), "<50.8|>-25.4");
    EXPECT_EQ(prn.GetHeaderFormat(), "^25.4");
    // Printable width 215.9 - 25.4 - 6.35 mm, halved.
    EXPECT_EQ(prn.GetFooterFormat(), "<92.075|>92.075");
    EXPECT_EQ(prn.StartingLeft(), 450) << "the same paper position";

    prn.SetMeasureUnit(TMeasureUnit::muInches);
    EXPECT_EQ(prn.GetMarginLeft(), 1.0) << "exactly, not 0.99999999999999989";
    EXPECT_EQ(prn.GetPageBorderOffset(), 0.5);
    EXPECT_EQ(prn.GetTableFormat(), "<2|>-1");
}

// Every device query throws, so inches fall back to an 8.5 by 11 in sheet with 0.25 in gutters at
// 300 dpi.
TEST_F(GeometryTest, NoPrinterUsesTheFallbacks) {
    device.present = false;
    TPagePrinter prn(device, locale);
    EXPECT_DOUBLE_EQ(prn.GetGutterTop(), 0.25);
    EXPECT_DOUBLE_EQ(prn.GetPhysicalPageWidth(), 8.5);
    EXPECT_DOUBLE_EQ(prn.GetAvailablePageHeight(), 10.5);
    EXPECT_EQ(prn.MeasureUnitsToPixelsH(1.0), 300);
    EXPECT_EQ(prn.GetTitle(), "<Unknown>");
    EXPECT_EQ(prn.GetOrientation(), TPrinterOrientation::poPortrait);
    EXPECT_EQ(prn.GetPrinterHandle(), 0u);
    prn.SetTitle("ignored");
    prn.SetOrientation(TPrinterOrientation::poLandscape);
    prn.SetMeasureUnit(TMeasureUnit::muMillimeters);
    // Millimetres use their own fallback sheet, 297 mm high even after the landscape request. 284
    // leaves 13 mm for the top and bottom gutters.
    EXPECT_DOUBLE_EQ(prn.GetGutterLeft(), 6);
    EXPECT_DOUBLE_EQ(prn.GetPhysicalPageHeight(), 297);
    EXPECT_DOUBLE_EQ(prn.GetAvailablePageWidth(), 198);
    EXPECT_DOUBLE_EQ(prn.GetAvailablePageHeight(), 284);
    EXPECT_EQ(prn.GetLineHeight(), 42) << "10 points at the fallback 300 dpi";
}

// File names are trimmed of blanks and tabs. While printing, each setter that would change
// geometry, output or contents throws EPagePrinter. A unit change reports the top-margin message.
TEST_F(GeometryTest, SettersRefuseChangesWhilePrinting) {
    TPagePrinter prn(device, locale);
    prn.SetFileName("  notes.txt \t");
    EXPECT_EQ(prn.GetFileName(), "notes.txt");
    prn.BeginDoc();
    struct Case {
        std::function<void()> change;
        const char* message;
    } cases[] = {
        {[&] { prn.SetOrientation(TPrinterOrientation::poLandscape); },
         "Unable to change orientation while printing"},
        {[&] { prn.SetMarginTop(1); }, "Unable to change top margin while printing"},
        {[&] { prn.SetMarginBottom(1); }, "Unable to change bottom margin while printing"},
        {[&] { prn.SetMarginLeft(1); }, "Unable to change left margin while printing"},
        {[&] { prn.SetMarginRight(1); }, "Unable to change right margin while printing"},
        {[&] { prn.SetPrintToFile(true); }, "Can't change PrintToFile while printing"},
        {[&] { prn.SetFileName("other.txt"); }, "Can't change FileName while printing"},
        {[&] { prn.Clear(); }, "Can't clear contents while printing"},
        {[&] { prn.SetMeasureUnit(TMeasureUnit::muMillimeters); },
         "Unable to change top margin while printing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            c.change();
            ADD_FAILURE() << "no error";
        } catch (const EPagePrinter& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // A value equal to the current one after trimming is accepted while printing. The refused
    // orientation never reached the device.
    EXPECT_NO_THROW(prn.SetFileName(" notes.txt"));
    EXPECT_NO_THROW(prn.SetPrintToFile(false));
    EXPECT_EQ(device.orientation, TPrinterOrientation::poPortrait);
    prn.EndDoc();
    EXPECT_FALSE(prn.GetPrinting());
    EXPECT_NO_THROW(prn.SetMarginTop(1));
}

// A copy count of zero becomes 1. The page range is kept ordered: raising From past To lifts To,
// and lowering To below From lowers From.
TEST_F(GeometryTest, CopiesAndPageRange) {
    TPagePrinter prn(device, locale);
    prn.SetCopies(0);
    EXPECT_EQ(prn.GetCopies(), 1u);
    prn.SetPrintToPage(2);
    prn.SetPrintFromPage(4);
    EXPECT_EQ(prn.GetPrintToPage(), 4u);
    prn.SetPrintToPage(0);
    EXPECT_EQ(prn.GetPrintFromPage(), 0u);
}

// BeginUpdate calls nest, and changes repaint nothing until the outermost EndUpdate, which
// repaints once. An extra EndUpdate is ignored, and outside a batch each change repaints.
TEST_F(GeometryTest, UpdatesRepaintOnceAtTheEnd) {
    TPagePrinter prn(device, locale);
    FakePreviewSurface surface;
    prn.SetPreviewSurface(&surface);
    surface.repaints = 0;
    prn.BeginUpdate();
    prn.BeginUpdate();
    prn.SetMarginLeft(1);
    prn.SetShowMargins(false);
    prn.SetZoomPercent(50);
    prn.EndUpdate();
    EXPECT_EQ(surface.repaints, 0);
    prn.EndUpdate();
    EXPECT_EQ(surface.repaints, 1);
    prn.EndUpdate();  // unbalanced: ignored
    EXPECT_EQ(surface.repaints, 1);
    prn.SetMarginLeft(2);
    EXPECT_EQ(surface.repaints, 2);
    prn.SetPreviewSurface(nullptr);
}

}  // namespace
}  // namespace vell
